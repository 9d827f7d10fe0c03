// The list of open windows at the end of a Window menu.
#pragma once

class QMenu;
class Workspace;

// The menu lists the workspace's frames anew each time it opens.
void AddWindowList(QMenu& menu, Workspace& workspace);
