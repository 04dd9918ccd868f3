#pragma once

#include "engine/fields.h"
#include "engine/node.h"

// Reading the parts of one scene object. docs/scenes.md lists the keys.
namespace tv {

// Transform, sprite, collider and mask: all that refers to no other object.
NodeData readNodeData(Fields& fields, const Node& parent);
void readSoundAndParticles(Fields& fields, Node& node);

// These need the whole tree; the button also needs every component to have bound its handlers.
void readMasks(Fields& fields, Node& node);
void readComponents(Fields& fields, Node& node);
void readButton(Fields& fields, Node& node);
void readTweens(Fields& fields, Node& node);

}  // namespace tv
