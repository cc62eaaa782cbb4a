# Turns Google Benchmark's CSV rows into one line for each benchmark and size. The fastest
# repetition counts, since whatever else the machine does can only add time.
BEGIN {
  FS = ","
  ms["ns"] = 1e-6; ms["us"] = 1e-3; ms["ms"] = 1; ms["s"] = 1e3
}

/^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ {
  gsub(/"/, "")
  time = ($1 ~ /(real|manual)_time/ ? $3 : $4) * ms[$5]
  name = $1
  gsub(/\/(real_time|manual_time|[a-z_]+:[0-9.]+)/, "", name)
  if (!(name in best) || time < best[name]) best[name] = time
  label[name] = $8
  if ($9 == "true") failure[name] = $10
}

function verdict(value, limit) { return value <= limit ? "ok" : "MISSED" }

# "Load/500" for "Load/1000".
function half_size(name) {
  if (!match(name, /\/[0-9]+$/)) return ""
  return substr(name, 1, RSTART) substr(name, RSTART + 1) / 2
}

END {
  for (name in best) {
    printf "%-44s %10.3f ms", name, best[name]
    split(label[name], limit, "=")
    half = half_size(name)
    if (name in failure) {
      printf "  FAILED: %s", failure[name]
    } else if (limit[1] == "max_ms") {
      printf "  limit %g ms  %s", limit[2], verdict(best[name], limit[2] + 0)
    } else if (limit[1] == "max_times") {
      ratio = best[name] / best[limit[3]]
      printf "  x%.2f of %s  limit x%g  %s", ratio, limit[3], limit[2], verdict(ratio, limit[2] + 0)
    } else if (limit[1] == "max_ratio" && half in best && !(half in failure)) {
      ratio = best[name] / best[half]
      printf "  x%.2f  limit x%g  %s", ratio, limit[2], verdict(ratio, limit[2] + 0)
    }
    print ""
  }
}
