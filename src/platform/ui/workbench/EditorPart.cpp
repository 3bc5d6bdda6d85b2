#include "platform/ui/workbench/EditorPart.h"

namespace quillmere::platform {

void EditorPart::init(PartSite *site, std::shared_ptr<EditorInput> input)
{
    setSite(site);
    setInput(std::move(input));
}

void EditorPart::setInput(std::shared_ptr<EditorInput> input)
{
    m_input = std::move(input);
    if (m_input) {
        setPartName(m_input->getName());
        setTitleToolTip(m_input->getToolTipText());
    }
    firePropertyChange(PROP_INPUT);
}

} // namespace quillmere::platform
