/*
 * Names the numbers of each record for the field list, under the same single letters as the
 * members. Each one is optional, so a record may leave some out; the starting values stand in the
 * header.
 */
#include "helpers/extensions/serializable_values.h"

void Vector2Serializable::Fields(engine::FieldList& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
}

void Vector3Serializable::Fields(engine::FieldList& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("z", z);
}

void ColorSerializable::Fields(engine::FieldList& fields) {
    fields.Optional("r", r);
    fields.Optional("g", g);
    fields.Optional("b", b);
    fields.Optional("a", a);
}

void QuaternionSerializable::Fields(engine::FieldList& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("z", z);
    fields.Optional("w", w);
}
