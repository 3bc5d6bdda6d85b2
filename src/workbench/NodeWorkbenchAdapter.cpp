#include "workbench/NodeWorkbenchAdapter.h"

#include "model/AppConstants.h"
#include "model/CategoryNode.h"
#include "model/ModelNode.h"
#include "pages/SharedTextTable.h"
#include "platform/base/Logger.h"

#include <exception>
#include <typeinfo>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.NodeWorkbenchAdapter");
    return logger;
}

} // namespace

const ModelNode *NodeWorkbenchAdapter::nodeOf(const platform::ObjectPtr &element)
{
    if (!element)
        return nullptr;
    const auto *node = dynamic_cast<const ModelNode *>(element.get());
    if (!node)
        LOG4CXX_WARN(log(), "Not a tree node: " << typeid(*element).name());
    return node;
}

QString NodeWorkbenchAdapter::labelOf(const ModelNode &node)
{
    try {
        return node.getLabel();
    } catch (const std::exception &error) {
        LOG4CXX_WARN(log(), "A node cannot give its label: " << error.what());
        return QString();
    }
}

platform::ElementList NodeWorkbenchAdapter::getChildren(const platform::ObjectPtr &element) const
{
    platform::ElementList children;
    if (const ModelNode *node = nodeOf(element))
        for (const auto &child : node->getChildren())
            children.push_back(child);
    return children;
}

QIcon NodeWorkbenchAdapter::getImage(const platform::ObjectPtr &element) const
{
    const ModelNode *node = nodeOf(element);
    return node ? imageOf(*node) : QIcon();
}

QString NodeWorkbenchAdapter::getLabel(const platform::ObjectPtr &element) const
{
    const ModelNode *node = nodeOf(element);
    return node ? labelFor(*node) : QString();
}

platform::ObjectPtr NodeWorkbenchAdapter::getParent(const platform::ObjectPtr &element) const
{
    const ModelNode *node = nodeOf(element);
    return node ? node->getParent() : nullptr;
}

QIcon NodeWorkbenchAdapter::imageOf(const ModelNode &node) const
{
    const auto *category = dynamic_cast<const CategoryNode *>(&node);
    if (!category)
        return QIcon();
    // By the shown text first, then by the tag, which keeps the category
    // image when the text is not one of the category names.
    for (const QString &text : { category->getLabel(), category->getTag() }) {
        for (int index = 0; index < AppConstants::CATEGORY_COUNT; ++index) {
            if (text == AppConstants::translated(AppConstants::CATEGORY_LABELS[index]))
                return QIcon(SharedTextTable::getImage(
                    QLatin1String(SharedTextTable::IMAGE_CATEGORIES[index])));
        }
    }
    return QIcon();
}

} // namespace quillmere
