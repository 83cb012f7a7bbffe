/*
 * Empties a mesh and rebuilds its vertex normals from its triangles.
 */
#include "engine/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    uv2.clear();
    normals.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    const size_t n = vertices.size();
    // An incomplete triple at the end is ignored: 8 indices give two triangles.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int ia = triangles[t], ib = triangles[t + 1], ic = triangles[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= n || static_cast<size_t>(ib) >= n ||
            static_cast<size_t>(ic) >= n)
            continue;
        const Vec3 u = vertices[static_cast<size_t>(ib)] - vertices[static_cast<size_t>(ia)];
        const Vec3 v = vertices[static_cast<size_t>(ic)] - vertices[static_cast<size_t>(ia)];
        // The cross product is left unnormalised. Its length is twice the triangle's area, so
        // larger triangles weigh more in the sum.
        const Vec3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (int i : {ia, ib, ic}) normals[static_cast<size_t>(i)] += face;
    }
    // Vertices that no valid triangle uses keep a zero normal.
    for (Vec3& normal : normals) normal = normal.Normalized();
}

}  // namespace engine
