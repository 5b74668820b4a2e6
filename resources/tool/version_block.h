// The Windows version resource: the fixed file information (1.0.0.0, an application for
// 32-bit Windows), the translation list and one string table of the product's strings.
#pragma once

#include "byte_writer.h"

namespace resources {

Bytes VersionBlockBytes();

}  // namespace resources
