#!/usr/bin/env bash
# Opens, works and closes each form of the installed workbench. Usage: workbench.sh CMAKE BUILD
source "$(dirname "$0")/desktop.sh"
set_up "$@"

# Dismisses a message, and is back in the form TITLE.
acknowledge() {
    await_window KIV可视化编辑器
    press Return
    await_window "$1"
}

status=0
"$program/kiv-workbench" kivmain 2>usage || status=$?
((status == 2)) || fail "an unknown form gave the status $status"
grep -q '^用法.*kivbattle.*kivmod.*testkiv.*kivtest2' usage || fail "the forms are not listed"

panel='角色面板二left, 角色面板二top'
read -r x y <<<"$(stored kiv_battle "$panel")"
start kiv-workbench kivbattle
await_window kiv战斗界面
click 281 669 # 锁定布局
drag $((x + 40)) $((y + 40)) 10 -200
await is_stored kiv_battle "$panel" "$((x + 10)) $((y - 200))"
close_window
expect_clean_end

cp "$program/img/状态.png" new.png
start kiv-workbench kivmod
await_window kiv窗口模板
swap 60 538 "$HOME/new.png" # the button 物品
await cmp -s new.png "$program/test/www/img/menus_item/道具界面-道具选项.png"
await_window kiv窗口模板
close_window
expect_clean_end

start kiv-workbench testkiv
await_window 测试工程
click 890 81  # 生成组件
click 190 337 # 新建组件, without a name
acknowledge 测试工程
close_window
expect_clean_end

start kiv-workbench kivtest2
await_window Form1
click 636 615 # Command1, without a name
acknowledge Form1
close_window
expect_clean_end
