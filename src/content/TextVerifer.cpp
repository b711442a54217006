#include "content/TextVerifer.h"

#include "content/ArabicFormatter.h"
#include "content/LanguageManager.h"
#include "platform/json/Fields.h"

void TextVerifer::Start() {
    label_ = GetComponent<tw::Text>();
    LanguageManager::ChangeLanguage.Connect(this, [this] { Refresh(); });
    Refresh();
}

void TextVerifer::Refresh() {
    tw::Text* label = label_.get();
    const LanguageManager* manager = LanguageManager::Instance.get();
    if (!label || !manager || !manager->selected_Language)
        return;
    const SupportedLanguages& language = *manager->selected_Language;
    const tw::json::Text* text = nullptr;
    if (!language.data.empty())
        text = tw::json::FieldByName<tw::json::Text>(language.data.front(), key_code);
    if (text && !text->empty())
        label->text = *text;
    if (!is_meshPro || !language.isRtl)
        return;
    if (auto* formatter = GetComponent<ArabicFormatter>())
        formatter->SetRtl();
    else
        label->text = ArabicFormatter::ReverseString(label->text);
}
