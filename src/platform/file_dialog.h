// Qt's own file dialog, set up the same way for every caller.
#pragma once

#include <QFileDialog>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTreeView;

class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    // `filter` has the form "Text(*.txt)|*.txt|All Files(*.*)|*.*||".
    FileDialog(const QString& title, const QString& filter);

    int FilterIndex() const;
    void SelectFilter(int index);
    // Starts in the folder of `path`, with its name filled in.
    void ProposePath(const std::string& path);
    // It is added to a name that has no extension, unless a file of just that name exists.
    void SetDefaultExtension(const QString& extension) { extension_ = extension; }

    // Further rows below the dialog's own.
    QComboBox* AddChoice(const QString& label, const QStringList& items);
    void AddRow(QWidget* widget);

    // The chosen paths; none for Cancel. Their folder becomes the current directory.
    std::vector<std::string> Run();

    void accept() override;

private:
    QComboBox& FilterBox() const;
    QLineEdit& NameField() const;
    QTreeView& FileList() const;

    QString extension_;
    QWidget* lastField_ = nullptr;
};

// Asks for one file, which need not exist. `extension` is added to a name that has none.
std::optional<std::string> BrowseForFile(const QString& title, const QString& filter,
                                         const QString& extension = {}, int filterIndex = 0);
