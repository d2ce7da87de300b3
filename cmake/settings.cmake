# What a publisher may want to change. Set them with -D when configuring.
set(THISTLEWICK_SAVE_KEY 0x5a3c96 CACHE STRING "The three bytes that scramble the save file")

# An advert whose identifier is empty is never shown.
set(THISTLEWICK_APP_ID "" CACHE STRING "The game's identifier with the advertising service")
set(THISTLEWICK_PUBLISHER_ID "" CACHE STRING "The publisher's identifier with the advertising service")
set(THISTLEWICK_INTERSTITIAL_ID "" CACHE STRING "The advert after a level and after every third death")
set(THISTLEWICK_REWARDED_VIDEO_ID "coven-gift" CACHE STRING "The advert that pays gold and a try")
set(THISTLEWICK_BANNER_ID "" CACHE STRING "The advert at the bottom of the screen")

# An empty address opens nothing.
set(THISTLEWICK_PRIVACY_PAGE "" CACHE STRING "The web address of the privacy policy")
set(THISTLEWICK_SOCIAL_PAGE "" CACHE STRING "The web address of the studio's social page")
set(THISTLEWICK_RATING_PAGE "" CACHE STRING "The web address at which the game is rated")
