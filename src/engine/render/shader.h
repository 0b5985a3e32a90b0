#pragma once

namespace vorby {

/// Compiles the program that draws `GpuVertex` triangles. It throws when the device refuses it.
unsigned BuildShader();

}  // namespace vorby
