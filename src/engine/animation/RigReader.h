#pragma once

#include <string>

#include "engine/animation/RigData.h"

class XmlFile;

/// Reads a rig file as docs/rigs.md describes it. Any mistake is an error that names the file and the line.
RigData ReadRig(std::string name, const XmlFile& file);
