#pragma once
// For the README: fills the criteria window as a user would, compiles the
// summary, saves both windows and the summary's Breakdown, Lots and Trends
// views as PNG files and ends the program.

#include <QString>

class CriteriaWindow;

// Starts once the event loop runs; writes criteria-window.png,
// summary-window.png, breakdown-view.png, lots-view.png and trends-view.png
// into directory, then quits (exit status 1 when a picture could not be
// saved or no report appeared).
void start_screenshot_tour(CriteriaWindow& window, const QString& directory);
