#pragma once
// MeshExtension: procedural building and editing of triangle meshes, in place. Every operation
// copies the lists it touches out of the mesh and writes whole lists back, so it suits small meshes;
// an index outside a vertex, triangle or submesh list throws std::out_of_range.
//
// A triangle is named by `tri`, the position of its first corner in the whole triangle list (every
// submesh's indices joined in submesh order), or by `triId` = (submesh, triangle number within it).
// Edge 0 of a triangle joins corners 0 and 1, edge 1 corners 1 and 2, edge 2 corners 2 and 0. The
// face normal of (a, b, c) is cross(P[b] - P[a], P[c] - P[a]).
//
// Sections, one header each: queries; building; editing; moving vertices and normals.
#include "korvelutils/geometry/mesh_building.hpp"
#include "korvelutils/geometry/mesh_editing.hpp"
#include "korvelutils/geometry/mesh_queries.hpp"
#include "korvelutils/geometry/mesh_vertex_moves.hpp"
