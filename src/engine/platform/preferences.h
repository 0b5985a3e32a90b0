// Small values kept on the device between runs. Changes are written atomically at the end of their frame.
#pragma once

#include <string>
#include <string_view>

namespace vorby::prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes any changes now.
void Flush();

}  // namespace vorby::prefs
