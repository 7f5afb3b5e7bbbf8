#pragma once

#include <QString>

#include <functional>
#include <string>

namespace quilora {

// The main window's fields that the thermal-bridge windows read and fill: the pipe length
// (Edit34), the area (Edit39), the notice line of the layers and the length of a wall,
// duct or cuboid (Edit10), which is the duct's length. The program's window set
// connects them at start-up; an unconnected field reads empty and takes nothing.
struct MainWindowFields {
    std::function<QString()> pipeLength;
    std::function<void(const QString &)> setPipeLength;
    std::function<QString()> area;
    std::function<void(const QString &)> setArea;
    std::function<void(const std::string &)> Schichterror;
    std::function<QString()> ductLength;
    std::function<void(const QString &)> setDuctLength;

    QString readPipeLength() const { return pipeLength ? pipeLength() : QString(); }
    QString readArea() const { return area ? area() : QString(); }
    QString readDuctLength() const { return ductLength ? ductLength() : QString(); }
    void writePipeLength(const QString &text) const
    {
        if (setPipeLength)
            setPipeLength(text);
    }
    void writeArea(const QString &text) const
    {
        if (setArea)
            setArea(text);
    }
    void writeDuctLength(const QString &text) const
    {
        if (setDuctLength)
            setDuctLength(text);
    }
    void notice(const std::string &text) const
    {
        if (Schichterror)
            Schichterror(text);
    }
};

} // namespace quilora
