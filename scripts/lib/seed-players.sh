# Sourced by the measurement scripts: a data directory whose database holds N
# players, stored as the game itself stores a new player: the row, a statistics
# row and a course-mix row per course.
#   seed_players DIR N SHIPPED_DATABASE
seed_players() {
  local dir="$1" players="$2" shipped="$3"
  mkdir -p "$dir"
  cp "$shipped" "$dir/verapolo.sqlite"
  local names=(Lotte Noor Wout Zoë Mila Finn Lars Emma)
  local sql="BEGIN;"
  for ((i = 0; i < players; i++)); do
    # Grades 1, 3, 5, 7, ...: French (course 3) from the fifth grade on.
    local grade=$(( (i * 2 + 1) % 8 )) courses=3 share=0.33
    [ "$grade" -ge 5 ] && courses=4 share=0.25
    sql+="INSERT INTO Player (gradeId, name, avatarId, lastPlayed) VALUES ($grade, '${names[i % 8]}', $((i + 1)), '2026-07-01 10:00:00');"
    for ((c = 0; c < courses; c++)); do
      sql+="INSERT INTO Statistics (courseId, playerId) SELECT $c, MAX(id) FROM Player;"
      sql+="INSERT INTO QuestionSettings (courseId, playerId, percentage) SELECT $c, MAX(id), $share FROM Player;"
    done
  done
  sqlite3 "$dir/verapolo.sqlite" "$sql COMMIT;"
}
