
Quesht.loaded = true;
