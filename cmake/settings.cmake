# What a publisher may want to change. Set them with -D when configuring.
set(THISTLEWICK_SAVE_KEY 0x5a3c96 CACHE STRING "The three bytes that scramble the save file")
