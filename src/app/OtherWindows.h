#pragma once

class AboutWindow;
class DatabaseWindow;
class ProgressWindow;
class SettingsWindow;

// The windows the main window's buttons open. They are made after the main window's start-up
// has run, so the main window asks for them when a button is pressed; a main window made on
// its own (in a test) has none, and its buttons then open nothing.
class OtherWindows {
public:
    virtual DatabaseWindow* database() const = 0;
    virtual SettingsWindow* settings() const = 0;
    virtual AboutWindow* about() const = 0;
    virtual ProgressWindow* progress() const = 0;

protected:
    ~OtherWindows() = default;
};
