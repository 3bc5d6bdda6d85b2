// Cost of adding, updating and removing one element in a sorted tree viewer,
// in a tree of 1,000 and of 100,000 elements: ten expanded groups holding the
// elements. Each iteration adds a new element to a group, renames it so that it
// moves to another place, and removes it again. The program prints how much
// more the large tree costs; the viewer finds elements through a hash index and
// places them by binary search, so the aim is a ratio under 2.
//
// The tree control is not shown: the viewer's own work is measured, not the
// control's relayout, which the control does once per pass of the event loop.
#include "platform/ui/viewers/ITreeContentProvider.h"
#include "platform/ui/viewers/LabelProvider.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/ViewerComparator.h"

#include "RatioReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace quillmere::platform;

constexpr int GROUPS = 10;

// An element equal to every other with the same id, as records are.
struct Element : Object
{
    Element(int id, QString name, int group)
        : id(id)
        , group(group)
        , name(std::move(name))
    { }
    bool equals(const Object *other) const override
    {
        const auto *element = dynamic_cast<const Element *>(other);
        return element && element->id == id;
    }
    std::size_t hashCode() const override { return qHash(id); }
    QString toString() const override { return name; }

    int id;
    int group;
    QString name;
};

struct Tree
{
    ObjectPtr input = std::make_shared<Object>();
    std::vector<ObjectPtr> groups;
    std::vector<ElementList> children;
};

class TreeContent : public ITreeContentProvider
{
public:
    explicit TreeContent(const Tree &tree)
        : m_tree(tree)
    { }
    ElementList getElements(const ObjectPtr &) const override { return m_tree.groups; }
    ElementList getChildren(const ObjectPtr &parent) const override
    {
        for (size_t group = 0; group < m_tree.groups.size(); ++group) {
            if (m_tree.groups[group] == parent)
                return m_tree.children[group];
        }
        return {};
    }
    ObjectPtr getParent(const ObjectPtr &element) const override
    {
        const auto *child = dynamic_cast<const Element *>(element.get());
        return child ? m_tree.groups[static_cast<size_t>(child->group)] : nullptr;
    }
    bool hasChildren(const ObjectPtr &element) const override
    {
        return !dynamic_cast<const Element *>(element.get());
    }

private:
    const Tree &m_tree;
};

QString nameOf(int number)
{
    return QStringLiteral("element %1").arg(number, 6, 10, QLatin1Char('0'));
}

void addUpdateRemove(benchmark::State &state)
{
    const int size = static_cast<int>(state.range(0));
    Tree tree;
    tree.children.resize(GROUPS);
    for (int group = 0; group < GROUPS; ++group)
        tree.groups.push_back(std::make_shared<Element>(-1 - group, nameOf(group), -1));
    for (int number = 0; number < size; ++number) {
        tree.children[static_cast<size_t>(number % GROUPS)].push_back(
            std::make_shared<Element>(number, nameOf(number), number % GROUPS));
    }

    TreeViewer viewer(nullptr);
    viewer.setContentProvider(std::make_shared<TreeContent>(tree));
    viewer.setLabelProvider(std::make_shared<LabelProvider>());
    viewer.setComparator(std::make_shared<ViewerComparator>());
    viewer.setInput(tree.input);
    viewer.expandToLevel(2);
    viewer.setSelection(ElementList { tree.children[3][size / GROUPS / 2] });

    int step = 0;
    for (auto _ : state) {
        // Spread over the tree: a new place in a group each time.
        const int group = step % GROUPS;
        const int place = (step * 7919) % size;
        auto element = std::make_shared<Element>(size + step, nameOf(place), group);
        viewer.add(tree.groups[static_cast<size_t>(group)], element);
        element->name = nameOf((place + size / 2) % size);
        viewer.update(element);
        // An equal copy, as a registry hands out after a save.
        viewer.remove(std::make_shared<Element>(element->id, element->name, group));
        ++step;
    }
    if (viewer.getItemCount() != GROUPS)
        state.SkipWithError("the tree lost its groups");
}
BENCHMARK(addUpdateRemove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    quillmere::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.ratio("addUpdateRemove/100000", "addUpdateRemove/1000"))
        std::printf(
            "one element in a tree of 100,000 costs %.2f times one in a tree of 1,000\n", *ratio);
    return 0;
}
