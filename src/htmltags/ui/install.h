// Joins the tag commands, their menu and their toolbars to the program.
#pragma once

void InstallHtmlTags();
