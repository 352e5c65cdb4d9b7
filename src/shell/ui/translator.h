// Sets the captions and hints of a window from a language file's "Translations", found by the
// paths "Form.Component.Property" the file gives; a control added to a window is translated as
// soon as it has an object name and the file names it.
#pragma once

#include <QString>
#include <string_view>

class QObject;
class QWidget;

namespace vemori {

class LanguageFile;

// Applies every entry of "Translations" whose form is `formName` to `form` and the objects it
// holds. Names match without regard to letter case and the blanks around them; an entry with
// an empty value, a missing component or an unknown property changes nothing. Answers how
// many properties were set.
int TranslateWindow(QObject* form, std::string_view formName, const LanguageFile& file);

// One property set by its language-file name ("Caption", "Hint", or a text property of the
// object); false when the object has no such property.
bool SetTextProperty(QObject* object, std::string_view property, const QString& value);

// The component of `root` named `name`, searched among everything it holds; null when none.
// Objects with the property "languageSkip" (entries named after files) are never found.
QObject* FindComponent(QObject* root, const QString& name);

// What the window shows: the caption and the hint of an object, empty when it has none.
QString CaptionOf(const QObject* object);
QString HintOf(const QObject* object);

}  // namespace vemori
