#pragma once

// OpenGL ES 3.0, for the files of the renderer alone.
#include <GLES3/gl3.h>
