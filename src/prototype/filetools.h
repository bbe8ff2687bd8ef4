#pragma once

#include "platform/paths.h"

// What the prototype's forms do with files.

namespace kiv::prototype {

/// The parameters that a plug-in reads as `parameters['name'] || value)`: for each its name, its default
/// value and a CR.
QString parametersIn(const QByteArray &script);

/// Copies the scripts and pictures of the export in the real folder `exported` into its game project.
void mergeIntoGameProject(const QString &exported);

/// Copies the design in the stored folder `source`, which is empty or ends in a backslash, into `backup`.
void backUpDesign(const ProgramFolder &folder, const QString &source);

} // namespace kiv::prototype
