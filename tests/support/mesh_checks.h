#pragma once

#include <gtest/gtest.h>

#include "engine/render/mesh_data.h"

/// Fails for a mesh that is empty, or has a triangle without an area or one that is wound against its normals.
testing::AssertionResult IsSound(const engine::MeshData& mesh);
