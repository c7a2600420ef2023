#pragma once

#include <string>
#include <vector>

#include "support/process.h"

/// An X server that nobody sees, without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// For the environment of a process.
    std::string Variable() const { return "DISPLAY=" + name; }
    /// Makes it the display on which this process opens its windows.
    void Adopt() const;
    /// Runs xdotool on this display, and returns what it printed.
    std::string Do(std::vector<std::string> arguments) const;
    /// What a window manager sends when the player clicks a window's close button.
    void AskToClose(const std::string& window) const;
    /// A window that says it is a dialog, such as a message box, with this title; empty if there is none.
    std::string FindDialog(const std::string& title) const;

private:
    Process server;
    std::string name;
};
