#pragma once
// The texts and lists that the player text filter is measured on (bench/FilterFontConfBench.cpp)
// and held to its plain walk with (the differential test, the fuzz target), made from fixed
// seeds so that every run sees the same ones:
// - lines of ordinary chat text, of about a given length, in which the shipped list finds
//   nothing: words of everyday chat in a game, punctuation and a little ASCII;
// - made-up entries of the kind a deployment adds to its list: plain entries of two to four
//   characters, drawn from the characters of the shipped list as often as they occur there
//   (those with a meaning in patterns left out), none of them found in given lines; and a
//   deployment's list of the shipped entries followed by made-up ones.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/core/TextLines.hpp"

namespace cfg::corpus {

inline const std::vector<std::string_view>& chatWords() {
  static const std::vector<std::string_view> words = {
      "今天",   "晚上", "明天", "一起", "打副本", "组队",  "来人",   "缺一个", "治疗", "坦克",
      "输出",   "任务", "帮会", "活动", "开始",   "了",    "吗",     "吧",     "呢",   "啊",
      "好的",   "谢谢", "大家", "我们", "你们",   "他们",  "这个",   "那个",   "什么", "怎么",
      "为什么", "可以", "不行", "等等", "马上",   "到",    "在哪",   "主城",   "门口", "集合",
      "装备",   "强化", "升级", "经验", "金币",   "元宝",  "宠物",   "坐骑",   "技能", "宝石",
      "团本",   "掉落", "拍卖", "交易", "便宜",   "收",    "材料",   "背包",   "满了", "仓库",
      "整理",   "一下", "先",   "去",   "回来",   "刚才",  "掉线",   "网络",   "有点", "卡",
      "重新",   "登录", "排队", "好久", "没见",   "最近",  "忙",     "上班",   "下班", "吃饭",
      "睡觉",   "周末", "有空", "记得", "带上",   "药水",  "复活石", "准备",   "好",   "出发",
      "跟着",   "别走", "太远", "等我", "一分钟", "谁",    "有",     "多余",   "的",   "能",
      "借",     "我",   "你",   "他",   "她",     "帮忙",  "看看",   "这把",   "武器", "属性",
      "不错",   "一般", "还行", "运气", "真好",   "太难",  "打不过", "再来",   "一次", "加油",
      "厉害",   "高手", "新手", "请问", "哪里",   "买",    "地图",   "传送",   "城外", "北边",
      "南边",   "山洞", "里面", "小心", "怪物",   "很多",  "血量",   "不够",   "回血", "蓝量",
      "冷却",   "时间", "点",   "分",   "，",     "。",    "！",     "？",     "~",    "…",
      "、",     "ok",   "OK",   "666",  "hhh",    "lv",    "pk",     "boss",   "1",    "2",
      "3",      "10",   "30",   "100",  "8点",    "9点半", " ",
  };
  return words;
}

// A line of about `bytes` bytes (whole words, up to the first that reaches the length), in
// which `filter` finds nothing, by its check and by its plain walk alike.
inline std::string chatLine(std::size_t bytes, std::mt19937& rng,
                            const FilterFontConfTable& filter) {
  const auto& words = chatWords();
  std::string line;
  while (line.size() < bytes) {
    const std::string_view word = words[rng() % words.size()];
    // Only the end can hold a word the new one completes; the longest entry has 45 bytes.
    const std::size_t keep = line.size() > 64 ? line.size() - 64 : 0;
    const std::string tail = line.substr(keep) + std::string(word);
    if (filter.checkFilterByWord(tail).index == 0) line += word;
  }
  if (filter.checkFilterByWordReference(line).index != 0) {
    throw std::logic_error("a chat line holds a listed word that the check did not find");
  }
  return line;
}

// `count` lines of about `bytes` bytes each.
inline std::vector<std::string> chatLines(std::size_t count, std::size_t bytes, std::uint32_t seed,
                                          const FilterFontConfTable& filter) {
  std::mt19937 rng(seed);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(chatLine(bytes, rng, filter));
  return lines;
}

// The characters of `list`'s entries, each as often as it occurs there, but those that have a
// meaning in patterns (and the placeholder "#"), spaces and control characters.
inline std::vector<std::string> characterPool(const TextLines& list) {
  std::vector<std::string> pool;
  for (const std::string_view entry : list) {
    for (const std::string_view c : Func::getStrTable(entry)) {
      if (c.size() == 1 && (static_cast<unsigned char>(c[0]) <= 0x20 ||
                            std::string_view("()%[]^$.*+-?#").find(c[0]) != std::string_view::npos))
        continue;
      pool.emplace_back(c);
    }
  }
  return pool;
}

// `count` distinct entries of two to four characters of `pool`, none of which occurs in any
// of `avoid`.
inline std::vector<std::string> madeUpEntries(std::size_t count,
                                              const std::vector<std::string>& pool,
                                              std::span<const std::string> avoid,
                                              std::uint32_t seed) {
  std::unordered_set<std::string> taken;
  for (const std::string& line : avoid) {
    const std::vector<std::string_view> chars = Func::getStrTable(line);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      std::string piece(chars[i]);
      for (std::size_t n = 2; n <= 4 && i + n <= chars.size(); ++n) {
        piece += chars[i + n - 1];
        taken.insert(piece);
      }
    }
  }
  std::mt19937 rng(seed);
  std::vector<std::string> entries;
  entries.reserve(count);
  while (entries.size() < count) {
    std::string entry;
    for (std::size_t n = 2 + rng() % 3; n > 0; --n) entry += pool[rng() % pool.size()];
    if (taken.insert(entry).second) entries.push_back(std::move(entry));
  }
  return entries;
}

// A deployment's list of `count` entries: those of `shipped`, then made-up ones of its
// characters (found in any text), which share keys and beginnings with each other and with the
// shipped ones in every way.
inline std::vector<std::string> deploymentList(const TextLines& shipped, std::size_t count,
                                               std::uint32_t seed) {
  std::vector<std::string> entries(shipped.begin(), shipped.end());
  const std::vector<std::string> madeUp =
      madeUpEntries(count - entries.size(), characterPool(shipped), {}, seed);
  entries.insert(entries.end(), madeUp.begin(), madeUp.end());
  return entries;
}

}  // namespace cfg::corpus
