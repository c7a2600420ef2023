// From faces to triangles.

#include <algorithm>
#include <map>

#include "content/art/kit/model.h"

namespace content {

using namespace engine;

// Turns the faces of a model into indexed triangles in two passes. The first notes which smooth
// faces meet at each point; the second adds the vertices and cuts each face up. They can't be
// merged, since a normal can be averaged only when all the neighbours are known. The model is
// referred to, not copied, so it must outlive the assembler.
class MeshAssembler {
public:
    explicit MeshAssembler(const Model& source) : model(source) {}

    MeshData Assemble() && {
        for (const Face& face : model.faces) {
            if (face.smoothGroup == 0) continue;
            for (const Corner& corner : model.CornersOf(face)) points[KeyOf(face, corner)].faces.push_back(&face);
        }
        mesh.vertices.reserve(model.corners.size());
        for (const Face& face : model.faces) AddFace(face);
        return std::move(mesh);
    }

private:
    using Face = Model::Face;
    using Corner = Model::Corner;
    using PointKey = std::array<int, 4>;

    /// Where faces of one smooth group meet.
    struct Point {
        std::vector<const Face*> faces;
        std::vector<std::uint32_t> vertices;
    };

    static constexpr float kWeldsPerMetre = 4096.f;
    static constexpr float kLeastDoubleArea = 1e-8f;  // square metres

    // Corners whose coordinates round to the same 1/4096 of a metre count as one point, so small
    // errors don't split it: 0.5 gives 2048.137 and 0.50005 gives 2048.342, both cell 2048. The
    // group is part of the key, so faces of different groups never blend, even where they touch.
    static PointKey KeyOf(const Face& face, const Corner& corner) {
        const Vec3 cell = corner.position * kWeldsPerMetre + 0.137f;  // off the round numbers, where points gather
        return {face.smoothGroup, RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
    }

    void AddFace(const Face& face) {
        const Vec3 normal = model.Normal(face);
        if (normal == kZero) return;
        ring.clear();
        for (const Corner& corner : model.CornersOf(face)) {
            const Vertex vertex{.position = corner.position,
                                .normal = normal,
                                .uv = corner.uv,
                                .color = Pack(corner.color),
                                .glow = face.glow,
                                .page = static_cast<float>(face.page),
                                .gloss = face.gloss};
            ring.push_back(face.smoothGroup == 0 ? AddVertex(vertex, corner) : AddSmoothVertex(vertex, face, corner));
        }
        ClipEars(normal);
    }

    std::uint32_t AddVertex(const Vertex& vertex, const Corner& corner) {
        mesh.vertices.push_back(vertex);
        // Skins are added in step with the vertices, so one index serves both lists.
        if (model.skinned) mesh.skin.push_back(corner.skin);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    /// Averages the normal, and shares the vertex with the neighbours that agree on it.
    std::uint32_t AddSmoothVertex(Vertex vertex, const Face& face, const Corner& corner) {
        Point& point = points[KeyOf(face, corner)];
        Vec3 sum = kZero;
        for (const Face* neighbour : point.faces) {
            const Vec3 normal = model.Normal(*neighbour);
            // The face itself counts whatever rounding does to its dot product. With a cosine of
            // 0.42, about 65 degrees, neighbours at 45 degrees (0.71) blend and those at 90 (0)
            // stay sharp.
            if (neighbour == &face || Dot(normal, vertex.normal) >= face.creaseCosine) sum += normal;
        }
        vertex.normal = Normalized(sum);

        // Exact comparison works here: faces that accept the same neighbours add the same normals
        // in the same order, and so reach the same sum.
        for (const std::uint32_t index : point.vertices) {
            const Vertex& other = mesh.vertices[index];
            const bool looksAlike = other.normal == vertex.normal && other.color == vertex.color &&
                                    other.uv == vertex.uv && other.glow == vertex.glow && other.page == vertex.page &&
                                    other.gloss == vertex.gloss;
            if (looksAlike && (!model.skinned || mesh.skin[index].bones == corner.skin.bones)) return index;
        }
        return point.vertices.emplace_back(AddVertex(vertex, corner));
    }

    /// Twice the area of a triangle, negative when it turns against `normal`.
    float Turn(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 normal) const {
        const Vec3 origin = mesh.vertices[a].position;
        return Dot(Cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin), normal);
    }

    std::array<std::uint32_t, 3> TriangleAt(std::size_t tip) const {
        // Adding the size before taking 1 off keeps the unsigned index from wrapping: with five
        // vertices, tip 0 gives 4, 0, 1.
        return {ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]};
    }

    // An ear is a corner that can be cut off: it turns with the normal by more than a sliver, and
    // no other corner lies inside its triangle or on its rim. Concave faces need that second test.
    bool IsEar(std::size_t tip, Vec3 normal) const {
        const std::array<std::uint32_t, 3> t = TriangleAt(tip);
        const auto isInTheWay = [&](std::uint32_t p) {
            // By position, since a taper or a bend can bring two corners together.
            const auto isHere = [&](std::uint32_t v) {
                return Near(mesh.vertices[v].position, mesh.vertices[p].position);
            };
            return std::ranges::none_of(t, isHere) && Turn(t[0], t[1], p, normal) >= 0.f &&
                   Turn(t[1], t[2], p, normal) >= 0.f && Turn(t[2], t[0], p, normal) >= 0.f;
        };
        return Turn(t[0], t[1], t[2], normal) > kLeastDoubleArea && std::ranges::none_of(ring, isInTheWay);
    }

    // Each round cuts off one ear, so n corners give at most n - 2 triangles: a convex quad gives
    // 3, 0, 1 and then 3, 1, 2. The search restarts from 0, because a cut changes the triangles on
    // both sides of it.
    void ClipEars(Vec3 normal) {
        while (ring.size() >= 3) {
            std::size_t tip = 0;
            while (tip < ring.size() && !IsEar(tip, normal)) ++tip;
            if (tip == ring.size()) return;  // what is left has no area
            for (const std::uint32_t index : TriangleAt(tip)) mesh.indices.push_back(index);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
        }
    }

    const Model& model;
    std::map<PointKey, Point> points;
    std::vector<std::uint32_t> ring;  // the vertices of the face in hand
    MeshData mesh;
};

MeshData Model::Build() const {
    return MeshAssembler{*this}.Assemble();
}

}  // namespace content
