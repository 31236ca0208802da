#pragma once
// Makes the UI's components and its `rect` attribute known to the template loader. Called once by the
// game at start-up, rather than from static initialisers, so that tests with stand-ins of their own
// keep their names.

namespace engine {

class AttributeHandlers;
class ComponentRegistry;

/// Registers every UI component (with the element tags Text, Image, Button, Toggle, Slider,
/// InputField, Dropdown and ScrollView) and the `rect` attribute; a name already taken keeps its owner.
void RegisterUITemplates(ComponentRegistry& registry, AttributeHandlers& attributes);
/// The same with the process-wide tables; later calls do nothing.
void RegisterUITemplates();

}  // namespace engine
