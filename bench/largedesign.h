#pragma once

#include "platform/paths.h"
#include "process.h"

namespace kiv::bench {

/// A program folder with two projects that hold 500 MB of pictures each, all of which an export takes along.
class LargeDesign
{
public:
    /// Fills a new program folder.
    explicit LargeDesign(const QString &programFolder);

    Figures exportDesign() const;
    /// Has cp lay out the two trees of an export.
    Figures copyLikeExport() const;

    Figures switchProject() const;
    /// Has cp back the working set up into one project, and overwrite it from the other.
    Figures copyLikeSwitch() const;

private:
    /// An empty folder to export into.
    QString emptyTarget() const;

    ProgramFolder m_folder;
};

} // namespace kiv::bench
