/*
 * Turns a JSON value into path-keyed rows by walking it from the top down, and turns rows back
 * into text in two steps: the rows are linked into a vector of nodes that name their children by
 * index, then the text is written starting from node 0. The nodes point into the caller's rows,
 * which must stay alive and unchanged until the text is done. The rows must come sorted by path,
 * because a parent has to be indexed before its children look it up.
 */
#include "server/Tree.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

#include "platform/json/Writer.h"
#include "server/Limits.h"

namespace cloud {

namespace {

// The root is the empty path, so its children get no leading slash: "" with "a" gives "a", and "a"
// with "b" gives "a/b".
std::string Child(const std::string& path, std::string_view key) {
    std::string child = path;
    if (!child.empty())
        child += '/';
    child += key;
    return child;
}

std::string ScalarJson(const tw::json::Node& value) {
    using tw::json::Kind;
    switch (value.kind()) {
        case Kind::Bool:
            return value.GetBool() ? "true" : "false";
        case Kind::Int:
            return std::to_string(value.GetInt());
        case Kind::UInt:
            return std::to_string(value.GetUInt());
        case Kind::Double: {
            tw::json::Writer w;
            w.Double(value.GetDouble());
            return w.Take();
        }
        case Kind::String: {
            std::string out;
            // Strings keep their quotes in the row, so a string whose text is {} differs from the
            // bare {} that marks an object.
            tw::json::AppendQuoted(out, value.GetString());
            return out;
        }
        default:
            return "null";
    }
}

}  // namespace

// Rows are added parent first. A refusal can come partway through, when `out` already holds the
// rows of the parts walked before it.
void Flatten(const tw::json::Node& value, const std::string& path, size_t depth,
             std::vector<Row>& out) {
    if (depth > kMaxDepth)
        throw Refusal(400, "value deeper than " + std::to_string(kMaxDepth) + " levels");
    if (value.IsObject()) {
        out.push_back({path, "{}"});
        for (auto m = value.Members(); !m.done(); m.next()) {
            if (std::string problem = KeyProblem(m.key()); !problem.empty())
                throw Refusal(400, "bad key: " + problem);
            // The key is checked even when its value is null. An object whose members are all null
            // still has its own "{}" row.
            if (!m.value().IsNull())
                Flatten(m.value(), Child(path, m.key()), depth + 1, out);
        }
    } else if (value.IsArray()) {
        out.push_back({path, "[]"});
        size_t i = 0;
        value.ForEachElement([&](tw::json::Node element) {
            // A null element gets a row, unlike a null member, so [7,null,9] at "p" fills p/0, p/1
            // and p/2 and the later indexes do not shift.
            Flatten(element, Child(path, std::to_string(i++)), depth + 1, out);
        });
    } else {
        out.push_back({path, ScalarJson(value)});
    }
}

namespace {

struct TreeNode {
    const std::string* value;
    std::string_view key;
    std::vector<size_t> children;
};

const std::string kObject = "{}";

// The nodes of the rows at and below `path`, the first being the value at `path`; empty when
// there is none. The root is an object that has no row of its own.
std::vector<TreeNode> Nodes(const std::string& path, const std::vector<Row>& rows) {
    std::vector<TreeNode> nodes;
    nodes.reserve(rows.size() + 1);
    std::unordered_map<std::string_view, size_t> index;
    index.reserve(rows.size() + 1);
    if (path.empty()) {
        nodes.push_back({&kObject, {}, {}});
        index.emplace(std::string_view(), 0);
    } else if (rows.empty() || rows.front().path != path) {
        return nodes;
    }
    for (const Row& row : rows) {
        std::string_view p = row.path;
        size_t at = nodes.size();
        if (at == 0) {
            nodes.push_back({&row.value, {}, {}});
            index.emplace(p, at);
            continue;
        }
        // For "a/b/c" the parent is "a/b" and the key "c"; a path without a slash hangs from the
        // root, indexed under the empty path.
        size_t slash = p.rfind('/');
        std::string_view parentPath = slash == std::string_view::npos ? "" : p.substr(0, slash);
        auto parent = index.find(parentPath);
        // The skipped row is not indexed either, so rows below it are dropped in turn.
        if (parent == index.end())
            continue;  // an orphan row: nothing above it holds it
        nodes.push_back(
            {&row.value, p.substr(slash == std::string_view::npos ? 0 : slash + 1), {}});
        nodes[parent->second].children.push_back(at);
        index.emplace(p, at);
    }
    return nodes;
}

size_t IndexOf(std::string_view key) {
    size_t i = 0;
    std::from_chars(key.data(), key.data() + key.size(), i);
    return i;
}

void Write(const std::vector<TreeNode>& nodes, size_t at, std::string& out) {
    const TreeNode& n = nodes[at];
    if (*n.value == "{}") {
        out += '{';
        bool first = true;
        for (size_t c : n.children) {
            if (!first)
                out += ',';
            first = false;
            tw::json::AppendQuoted(out, nodes[c].key);
            out += ':';
            Write(nodes, c, out);
        }
        out += '}';
    } else if (*n.value == "[]") {
        std::vector<size_t> order = n.children;
        // Path order compares digits as text and puts "10" before "2", so elements are sorted by
        // number.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return IndexOf(nodes[a].key) < IndexOf(nodes[b].key);
        });
        out += '[';
        for (size_t i = 0; i < order.size(); ++i) {
            if (i)
                out += ',';
            Write(nodes, order[i], out);
        }
        out += ']';
    } else {
        out += *n.value;
    }
}

}  // namespace

std::string BuildJson(const std::string& path, const std::vector<Row>& rows) {
    std::vector<TreeNode> nodes = Nodes(path, rows);
    if (nodes.empty())
        return "null";
    std::string out;
    Write(nodes, 0, out);
    return out;
}

std::string BuildShallowJson(const std::string& path, const std::vector<Row>& rows) {
    std::vector<TreeNode> nodes = Nodes(path, rows);
    if (nodes.empty())
        return "null";
    const TreeNode& top = nodes[0];
    if (*top.value != "{}" && *top.value != "[]")
        return *top.value;
    std::string out = "{";
    // Arrays also come out as an object of keys, in path order: 0, 1, 10, 2.
    for (size_t c : top.children) {
        if (out.size() > 1)
            out += ',';
        tw::json::AppendQuoted(out, nodes[c].key);
        out += ":true";
    }
    out += '}';
    return out;
}

}  // namespace cloud
