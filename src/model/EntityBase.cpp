/*
 * Builds the base from a given first category and hands both categories on to a copy.
 */
#include "model/EntityBase.h"

namespace quillmere {

EntityBase::EntityBase(FirstCategory firstCategory)
    : m_firstCategory(firstCategory)
{ }

void EntityBase::copyBaseTo(EntityBase &target) const
{
    target.m_firstCategory = m_firstCategory;
    target.m_secondCategory = m_secondCategory;
}

} // namespace quillmere
