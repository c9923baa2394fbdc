# Shared by the checks of the real program under Xvfb; sourced, not run.

# Ink is every pixel darker than mid-grey; prints the count of pixels whose ink differs
# between two pictures of the same size. Uses $work for its scratch files.
ink_difference() {
    convert "$1" -colorspace Gray -threshold 50% "$work/ink-a.png"
    convert "$2" -colorspace Gray -threshold 50% "$work/ink-b.png"
    compare -metric AE "$work/ink-a.png" "$work/ink-b.png" null: 2>&1 || true
}
