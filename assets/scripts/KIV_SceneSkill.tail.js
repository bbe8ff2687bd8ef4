

Tarvessin.scSkill_loaded = true;
