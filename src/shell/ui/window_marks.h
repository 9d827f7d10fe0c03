// A short list of text windows that the user has marked, to go round them. A marked window's
// document has "* " before its title.
#pragma once

#include <QObject>
#include <vector>

class Document;
class View;

// Every refusal beeps.
class WindowMarks : public QObject {
public:
    using QObject::QObject;

    void Toggle(View* view);
    // Activates the mark `step` places from the current one, round the list.
    void Visit(int step);
    void Clear();
    // For a document that has taken a new title.
    void RestorePrefix(Document& document) const;

private:
    void Add(View& view);
    void Remove(View& view);

    std::vector<View*> marks_;  // oldest first; a view leaves when it closes
    int current_ = 0;
};

QString UnmarkedTitle(const Document& document);

void BindWindowMarkCommands();
