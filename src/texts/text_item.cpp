/*
 * Fills a label from a numbered line; the object then needs a `Label`.
 */
#include "texts/text_item.h"

#include "engine/text/label.h"
#include "texts/text_manager.h"

namespace vorby {

void TextItem::OnEnable() {
  if (use && lineNo != kNoLine) Get<Label>()->text = TextManager::GetText(lineNo);
}

}  // namespace vorby
