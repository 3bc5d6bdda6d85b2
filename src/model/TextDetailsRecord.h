#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A name with twelve further texts and a flag, ordered by name ignoring case.
class TextDetailsRecord final : public EntityBase
{
public:
    TextDetailsRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<TextDetailsRecord> copy() const;
    int compareTo(const TextDetailsRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<QString> getText11() const { return m_text11; }
    std::optional<QString> getText12() const { return m_text12; }
    std::optional<QString> getText9() const { return m_text9; }
    std::optional<QString> getText10() const { return m_text10; }
    std::optional<QString> getText7() const { return m_text7; }
    std::optional<QString> getText8() const { return m_text8; }
    std::optional<QString> getText1() const { return m_text1; }
    std::optional<QString> getText2() const { return m_text2; }
    std::optional<QString> getText3() const { return m_text3; }
    std::optional<QString> getText4() const { return m_text4; }
    std::optional<QString> getText5() const { return m_text5; }
    std::optional<QString> getText6() const { return m_text6; }
    std::optional<bool> getFlag() const { return m_flag; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    void setText11(std::optional<QString> text11) { m_text11 = std::move(text11); }
    void setText12(std::optional<QString> text12) { m_text12 = std::move(text12); }
    void setText9(std::optional<QString> text9) { m_text9 = std::move(text9); }
    void setText10(std::optional<QString> text10) { m_text10 = std::move(text10); }
    void setText7(std::optional<QString> text7) { m_text7 = std::move(text7); }
    void setText8(std::optional<QString> text8) { m_text8 = std::move(text8); }
    void setText1(std::optional<QString> text1) { m_text1 = std::move(text1); }
    void setText2(std::optional<QString> text2) { m_text2 = std::move(text2); }
    void setText3(std::optional<QString> text3) { m_text3 = std::move(text3); }
    void setText4(std::optional<QString> text4) { m_text4 = std::move(text4); }
    void setText5(std::optional<QString> text5) { m_text5 = std::move(text5); }
    void setText6(std::optional<QString> text6) { m_text6 = std::move(text6); }
    void setFlag(std::optional<bool> flag) { m_flag = flag; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<QString> m_text1;
    std::optional<QString> m_text2;
    std::optional<QString> m_text3;
    std::optional<QString> m_text4;
    std::optional<QString> m_text5;
    std::optional<QString> m_text6;
    std::optional<QString> m_text7;
    std::optional<QString> m_text8;
    std::optional<QString> m_text9;
    std::optional<QString> m_text10;
    std::optional<QString> m_text11;
    std::optional<QString> m_text12;
    std::optional<bool> m_flag = false;
};

} // namespace quillmere
