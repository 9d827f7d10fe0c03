// A print system of the test's own: a scheduler with its own configuration, spool and socket in a
// temporary folder, and one queue of the PDF printer driver, made the default. This process, and
// the tools that it starts, reach it through the environment, so it must be started before
// anything asks for printers.
#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

#include "support/temp_dir.h"

class PrintServer {
public:
    static constexpr const char* kQueue = "pdf";
    // Its printer driver, which prints on the whole sheet.
    static constexpr const char* kDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Why the machine cannot run one; empty when it runs.
    const std::string& Missing() const { return missing_; }

    // Runs a tool of the print system, such as `cupsreject`, and returns what it wrote.
    QString Run(const QString& tool, const QStringList& arguments) const;
    // The documents of the jobs that the queue took, oldest first, as they were handed in.
    QStringList Documents() const;

private:
    bool Begin();

    TempDir folder_;
    QProcess scheduler_;
    std::string missing_;
};
