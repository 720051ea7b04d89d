#pragma once
// Base of every progress node: the level it belongs to and whether it is open, completed and seen.
// The flags are reached through the virtual accessors only; the fields are part of the save files.
#include "engine/nrbf/Binding.h"

class BaseCareerProgressItem {
 public:
  BaseCareerProgressItem() = default;
  explicit BaseCareerProgressItem(int levelId) : levelId(levelId) {}
  virtual ~BaseCareerProgressItem() = default;

  virtual int LevelId() const { return levelId; }
  virtual bool Completed() const { return completed; }
  virtual void Completed(bool value) { completed = value; }
  virtual bool Open() const { return open; }
  virtual void Open(bool value) { open = value; }
  virtual bool Seen() const { return seen; }
  virtual void Seen(bool value) { seen = value; }

  static void DescribeSave(pw::nrbf::ClassDesc<BaseCareerProgressItem>& d) {
    d.Name("BaseCareerProgressItem")
        .Field("levelId", &BaseCareerProgressItem::levelId)
        .Field("open", &BaseCareerProgressItem::open)
        .Field("completed", &BaseCareerProgressItem::completed)
        .Field("seen", &BaseCareerProgressItem::seen);
  }

 protected:
  int levelId = 0;
  bool open = false;
  bool completed = false;
  bool seen = false;
};
