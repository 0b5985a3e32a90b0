# Writes OUTPUT, a source file that defines the constants kKnownTopics, kKnownLevels and kKnownMathsPapers of
# common/embedded.h: the topic keys of the question sheets in SHEETS (their second column) and of the topic lists in
# TOPICS (their first), the level ids of the level catalogues in LEVELS (their first), and the ids of the maths papers
# in MATHS_PAPERS (its first), one a line. These are the keys that the game knows.

cmake_policy(SET CMP0007 NEW)  # Keep empty cells, so that a column is counted right.

# The cells of column `column` (from 0) of each tab-separated file of `pattern`, appended to `cells`, one a line.
function(append_column cells pattern column)
  set(found "${${cells}}")
  file(GLOB files "${pattern}")
  foreach(file IN LISTS files)
    file(READ "${file}" text)
    # A semicolon would split a line in two, and none is part of a key.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(line IN LISTS lines)
      string(REPLACE "\t" ";" fields "${line}")
      list(LENGTH fields count)
      if(count GREATER column)
        list(GET fields ${column} cell)
        string(APPEND found "${cell}\n")
      endif()
    endforeach()
  endforeach()
  set(${cells} "${found}" PARENT_SCOPE)
endfunction()

# For each row of a question sheet whose columns begin "category", "key", its sheet's name, year (the category),
# key, topic name and, where the sheet has the column "country", the country that the row is for, tab-separated, one
# a line.
function(append_topic_rows rows pattern)
  set(found "${${rows}}")
  file(GLOB files "${pattern}")
  foreach(file IN LISTS files)
    get_filename_component(subject "${file}" NAME_WE)
    file(READ "${file}" text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    list(GET lines 0 heading)
    if(NOT heading MATCHES "^category\tkey\t")
      continue()
    endif()
    list(REMOVE_AT lines 0)
    string(REPLACE "\t" ";" headings "${heading}")
    list(FIND headings "country" country_column)
    foreach(line IN LISTS lines)
      string(REPLACE "\t" ";" fields "${line}")
      list(LENGTH fields count)
      if(count GREATER 4)
        list(GET fields 0 year)
        list(GET fields 1 key)
        list(GET fields 4 name)
        set(country "")
        if(country_column GREATER -1 AND count GREATER country_column)
          list(GET fields ${country_column} country)
        endif()
        string(APPEND found "${subject}\t${year}\t${key}\t${name}\t${country}\n")
      endif()
    endforeach()
  endforeach()
  set(${rows} "${found}" PARENT_SCOPE)
endfunction()

set(topics "")
append_column(topics "${SHEETS}/*.tsv" 1)
set(topic_rows "")
append_topic_rows(topic_rows "${SHEETS}/*.tsv")
append_column(topics "${TOPICS}/*.tsv" 0)
set(levels "")
append_column(levels "${LEVELS}/*.tsv" 0)
set(papers "")
append_column(papers "${MATHS_PAPERS}" 0)
file(WRITE ${OUTPUT} "#include \"school/common/embedded.h\"\n\n"
                     "const std::string_view vorby::school::kKnownTopics = R\"embedded(${topics})embedded\";\n"
                     "const std::string_view vorby::school::kKnownLevels = R\"embedded(${levels})embedded\";\n"
                     "const std::string_view vorby::school::kKnownMathsPapers = R\"embedded(${papers})embedded\";\n"
                     "const std::string_view vorby::school::kTopicRows = R\"embedded(${topic_rows})embedded\";\n")
