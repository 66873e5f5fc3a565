/*
 * Declares the content fields of a card and of its two kinds of line. The modifier, the weapon
 * type and the card's weapon are required; labels, picture, header and both lists may be left out.
 */
#include "battle/buffs/buff_card.h"

#include "battle/stats/stat_modifier.h"
#include "engine/content/fields.h"
#include "engine/ui/sprite.h"

CONTENT_TYPE(BuffCard);

void StatInfo::Fields(engine::FieldList& fields) {
    fields.Optional("modifierLabel", modifierLabel);
    fields.Required("statModifier", statModifier);
}

void WeaponInfo::Fields(engine::FieldList& fields) {
    fields.Optional("weaponLabel", weaponLabel);
    fields.Required("weaponType", weaponType);
}

void BuffCard::Fields(engine::FieldList& fields) {
    fields.Optional("buffSprite", buffSprite);
    fields.Required("weapon", weapon);
    fields.Optional("header", header);
    fields.Optional("cardModifiers", cardModifiers);
    fields.Optional("unlockWeapons", unlockWeapons);
}
