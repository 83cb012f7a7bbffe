{
 "name": "UILevelMenu",
 "root": {
  "components": [
   {
    "type": "Rect",
    "fields": {
     "minAnchor": [
      0,
      0
     ],
     "maxAnchor": [
      1,
      1
     ],
     "sizeDelta": [
      0,
      0
     ],
     "anchoredPos": [
      0,
      0
     ]
    }
   },
   {
    "type": "UILevelMenu",
    "fields": {
     "HasBgMask": false,
     "CanCloseByBgMask": false,
     "IgnoreControlTopBar": true
    }
   }
  ],
  "children": [
   {
    "name": "UIContainer",
    "components": [
     {
      "type": "Rect",
      "fields": {
       "minAnchor": [
        0,
        0
       ],
       "maxAnchor": [
        1,
        1
       ],
       "sizeDelta": [
        0,
        0
       ],
       "anchoredPos": [
        0,
        0
       ]
      }
     }
    ],
    "children": [
     {
      "name": "LevelTop",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0,
          1
         ],
         "maxAnchor": [
          1,
          1
         ],
         "sizeDelta": [
          0,
          230
         ],
         "anchoredPos": [
          0,
          0
         ],
         "pivot": [
          0.5,
          1
         ]
        }
       },
       {
        "type": "LevelTop"
       }
      ],
      "children": [
       {
        "name": "bg",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/top_bar",
           "hitTarget": false
          }
         }
        ],
        "children": [
         {
          "name": "pet",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0
             ],
             "maxAnchor": [
              0,
              0
             ],
             "sizeDelta": [
              0,
              0
             ],
             "anchoredPos": [
              42.0,
              4.0
             ]
            }
           }
          ],
          "children": [
           {
            "name": "dog",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0
               ],
               "maxAnchor": [
                0,
                0
               ],
               "sizeDelta": [
                0,
                0
               ],
               "anchoredPos": [
                0,
                0
               ]
              }
             },
             {
              "type": "Skeleton",
              "fields": {
               "animations": [
                "Idle",
                "Feared_Loop",
                "Look",
                "Fighting",
                "Excited"
               ],
               "durations": [
                2.0,
                1.2,
                1.0,
                1.2,
                1.5
               ],
               "startingAnimation": "Idle",
               "startingLoop": true,
               "clipTracks": [
                "Idle|body|scaleY|0:1 1:1.05 2:1",
                "Idle|head|y|0:44 1:48 2:44",
                "Idle|head|rotation|0:0 1:0 2:0",
                "Idle||x|0:0 2:0",
                "Feared_Loop||x|0:0 0.1:-3 0.2:3 0.3:-3 0.4:3 0.5:-2 0.6:2 0.7:-3 0.8:3 0.9:-2 1:2 1.1:-3 1.2:0",
                "Feared_Loop|head|y|0:38 1.2:38",
                "Feared_Loop|head|rotation|0:0 1.2:0",
                "Feared_Loop|body|scaleY|0:0.96 1.2:0.96",
                "Look|head|rotation|0:0 0.25:16 0.5:16 0.75:-12 1:0",
                "Look|head|y|0:44 1:44",
                "Look|body|scaleY|0:1 1:1",
                "Look||x|0:0 1:0",
                "Fighting||x|0:0 0.2:-8 0.35:14 0.55:0 0.75:-8 0.9:14 1.2:0",
                "Fighting|head|rotation|0:0 0.2:10 0.35:-14 0.55:0 0.75:10 0.9:-14 1.2:0",
                "Fighting|head|y|0:44 1.2:44",
                "Fighting|body|scaleY|0:1 0.35:0.94 0.55:1 0.9:0.94 1.2:1",
                "Excited|body|scaleY|0:1 0.15:0.9 0.35:1.08 0.6:1 0.75:0.9 0.95:1.08 1.2:1 1.5:1",
                "Excited|head|y|0:44 0.15:40 0.35:62 0.6:44 0.75:40 0.95:62 1.2:44 1.5:44",
                "Excited|head|rotation|0:0 0.35:-10 0.6:0 0.95:10 1.2:0",
                "Excited||x|0:0 1.5:0"
               ]
              }
             }
            ],
            "children": [
             {
              "name": "body",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/mascot_body",
                 "hitTarget": false
                }
               }
              ]
             },
             {
              "name": "head",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  92,
                  92
                 ],
                 "anchoredPos": [
                  0,
                  44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/mascot_head",
                 "hitTarget": false
                }
               }
              ]
             }
            ]
           }
          ],
          "scale": [
           0.6,
           0.6,
           1
          ]
         },
         {
          "name": "Last5MovesTip",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0.5,
              0.5
             ],
             "maxAnchor": [
              0.5,
              0.5
             ],
             "sizeDelta": [
              520,
              100
             ],
             "anchoredPos": [
              0,
              -170
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/tip",
             "hitTarget": false
            }
           }
          ],
          "active": false,
          "children": [
           {
            "name": "Text",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0
               ],
               "maxAnchor": [
                1,
                1
               ],
               "sizeDelta": [
                0,
                0
               ],
               "anchoredPos": [
                0,
                0
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "",
               "hitTarget": false,
               "fontSize": 44,
               "alignment": 4,
               "color": [
                1,
                0.93,
                0.6,
                1
               ]
              }
             }
            ]
           }
          ]
         },
         {
          "name": "bg",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0
             ],
             "maxAnchor": [
              1,
              1
             ],
             "sizeDelta": [
              0,
              0
             ],
             "anchoredPos": [
              0,
              0
             ]
            }
           }
          ],
          "children": [
           {
            "name": "petTutorialBorder",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                1
               ],
               "maxAnchor": [
                0.5,
                1
               ],
               "sizeDelta": [
                150,
                150
               ],
               "anchoredPos": [
                0,
                -95
               ]
              }
             }
            ]
           }
          ]
         }
        ]
       },
       {
        "name": "content",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         }
        ],
        "children": [
         {
          "name": "moves_bg",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              1
             ],
             "maxAnchor": [
              0,
              1
             ],
             "sizeDelta": [
              170,
              150
             ],
             "anchoredPos": [
              105,
              -95
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/counter_slot",
             "hitTarget": false
            }
           }
          ],
          "children": [
           {
            "name": "LevelText",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                1
               ],
               "maxAnchor": [
                1,
                1
               ],
               "sizeDelta": [
                0,
                44
               ],
               "anchoredPos": [
                0,
                -30
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "",
               "fontSize": 32,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "moveCount",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0
               ],
               "maxAnchor": [
                1,
                0
               ],
               "sizeDelta": [
                0,
                80
               ],
               "anchoredPos": [
                0,
                52
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "",
               "fontSize": 64,
               "alignment": 4,
               "color": [
                1,
                0.93,
                0.6,
                1
               ]
              }
             }
            ]
           }
          ]
         },
         {
          "name": "goal_bg",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              1,
              1
             ],
             "maxAnchor": [
              1,
              1
             ],
             "sizeDelta": [
              480,
              150
             ],
             "anchoredPos": [
              -270,
              -95
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/counter_slot",
             "hitTarget": false
            }
           }
          ],
          "children": [
           {
            "name": "GoalText",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                1
               ],
               "maxAnchor": [
                1,
                1
               ],
               "sizeDelta": [
                0,
                40
               ],
               "anchoredPos": [
                0,
                -26
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "",
               "fontSize": 30,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "goals",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0
               ],
               "maxAnchor": [
                1,
                0
               ],
               "sizeDelta": [
                -20,
                100
               ],
               "anchoredPos": [
                0,
                58
               ]
              }
             },
             {
              "type": "HorizontalLayout",
              "fields": {
               "childAlignment": 4,
               "spacing": 0
              }
             }
            ]
           },
           {
            "name": "goalsTutorialBorder",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0
               ],
               "maxAnchor": [
                1,
                1
               ],
               "sizeDelta": [
                0,
                0
               ],
               "anchoredPos": [
                0,
                0
               ]
              }
             }
            ]
           }
          ]
         },
         {
          "name": "progressBG",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0.5,
              0
             ],
             "maxAnchor": [
              0.5,
              0
             ],
             "sizeDelta": [
              560,
              28
             ],
             "anchoredPos": [
              0,
              42
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/bar_slot",
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "progress",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0.5,
              0
             ],
             "maxAnchor": [
              0.5,
              0
             ],
             "sizeDelta": [
              560,
              28
             ],
             "anchoredPos": [
              0,
              42
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/bar_fill",
             "hitTarget": false,
             "fill": 1,
             "fillAmount": 0,
             "fillOrigin": 0
            }
           }
          ],
          "children": [
           {
            "name": "star1",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0.5
               ],
               "maxAnchor": [
                0,
                0.5
               ],
               "sizeDelta": [
                44,
                44
               ],
               "anchoredPos": [
                186,
                2
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/star_on",
               "hitTarget": false
              }
             }
            ],
            "children": [
             {
              "name": "star11",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0,
                  0
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  0,
                  0
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/star_off",
                 "hitTarget": false
                }
               }
              ]
             }
            ]
           },
           {
            "name": "star2",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0,
                0.5
               ],
               "maxAnchor": [
                0,
                0.5
               ],
               "sizeDelta": [
                44,
                44
               ],
               "anchoredPos": [
                373,
                2
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/star_on",
               "hitTarget": false
              }
             }
            ],
            "children": [
             {
              "name": "star22",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0,
                  0
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  0,
                  0
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/star_off",
                 "hitTarget": false
                }
               }
              ]
             }
            ]
           },
           {
            "name": "star3",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                1,
                0.5
               ],
               "maxAnchor": [
                1,
                0.5
               ],
               "sizeDelta": [
                44,
                44
               ],
               "anchoredPos": [
                0,
                2
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/star_on",
               "hitTarget": false
              }
             }
            ],
            "children": [
             {
              "name": "star33",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0,
                  0
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  0,
                  0
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/star_off",
                 "hitTarget": false
                }
               }
              ]
             }
            ]
           }
          ]
         },
         {
          "name": "ScoreText",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0
             ],
             "maxAnchor": [
              0,
              0
             ],
             "sizeDelta": [
              300,
              36
             ],
             "anchoredPos": [
              160,
              70
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Score:0",
             "fontSize": 28,
             "alignment": 3,
             "color": [
              1,
              1,
              1,
              1
             ]
            }
           }
          ],
          "active": false
         },
         {
          "name": "LevelBonus",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0.5,
              0.5
             ],
             "maxAnchor": [
              0.5,
              0.5
             ],
             "sizeDelta": [
              120,
              60
             ],
             "anchoredPos": [
              0,
              0
             ]
            }
           }
          ],
          "active": false,
          "children": [
           {
            "name": "Coin",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                0.5
               ],
               "maxAnchor": [
                0.5,
                0.5
               ],
               "sizeDelta": [
                60,
                60
               ],
               "anchoredPos": [
                0,
                0
               ]
              }
             }
            ]
           }
          ]
         }
        ]
       },
       {
        "name": "RocketDirection",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            1,
            0
           ],
           "maxAnchor": [
            1,
            0
           ],
           "sizeDelta": [
            60,
            60
           ],
           "anchoredPos": [
            -40,
            40
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/button_setting",
           "hitTarget": true
          }
         },
         {
          "type": "Button"
         }
        ],
        "active": false
       }
      ]
     },
     {
      "name": "LevelBottom",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0,
          0
         ],
         "maxAnchor": [
          1,
          0
         ],
         "sizeDelta": [
          0,
          150
         ],
         "anchoredPos": [
          0,
          0
         ],
         "pivot": [
          0.5,
          0
         ]
        }
       },
       {
        "type": "LevelBottom"
       }
      ],
      "children": [
       {
        "name": "bg",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/bottom_bar",
           "hitTarget": false
          }
         }
        ],
        "children": [
         {
          "name": "content",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0
             ],
             "maxAnchor": [
              1,
              1
             ],
             "sizeDelta": [
              -200,
              -20
             ],
             "anchoredPos": [
              40,
              0
             ]
            }
           }
          ],
          "children": [
           {
            "name": "BoosterItem1",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                0.5
               ],
               "maxAnchor": [
                0.5,
                0.5
               ],
               "sizeDelta": [
                110,
                110
               ],
               "anchoredPos": [
                -195,
                0
               ]
              }
             },
             {
              "type": "BoosterItem"
             }
            ],
            "children": [
             {
              "name": "selectBG",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  124,
                  124
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_selected",
                 "hitTarget": false
                }
               }
              ]
             },
             {
              "name": "BoosterIcon",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_hammer",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "LockImage",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_lock",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "CountImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_count",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Count",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "PlusImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_plus",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Plus",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "border",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             },
             {
              "name": "BaseBoard",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             }
            ]
           },
           {
            "name": "BoosterItem2",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                0.5
               ],
               "maxAnchor": [
                0.5,
                0.5
               ],
               "sizeDelta": [
                110,
                110
               ],
               "anchoredPos": [
                -65,
                0
               ]
              }
             },
             {
              "type": "BoosterItem"
             }
            ],
            "children": [
             {
              "name": "selectBG",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  124,
                  124
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_selected",
                 "hitTarget": false
                }
               }
              ]
             },
             {
              "name": "BoosterIcon",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_cropper",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "LockImage",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_lock",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "CountImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_count",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Count",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "PlusImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_plus",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Plus",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "border",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             },
             {
              "name": "BaseBoard",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             }
            ]
           },
           {
            "name": "BoosterItem3",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                0.5
               ],
               "maxAnchor": [
                0.5,
                0.5
               ],
               "sizeDelta": [
                110,
                110
               ],
               "anchoredPos": [
                65,
                0
               ]
              }
             },
             {
              "type": "BoosterItem"
             }
            ],
            "children": [
             {
              "name": "selectBG",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  124,
                  124
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_selected",
                 "hitTarget": false
                }
               }
              ]
             },
             {
              "name": "BoosterIcon",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_weight",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "LockImage",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_lock",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "CountImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_count",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Count",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "PlusImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_plus",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Plus",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "border",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             },
             {
              "name": "BaseBoard",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             }
            ]
           },
           {
            "name": "BoosterItem4",
            "components": [
             {
              "type": "Rect",
              "fields": {
               "minAnchor": [
                0.5,
                0.5
               ],
               "maxAnchor": [
                0.5,
                0.5
               ],
               "sizeDelta": [
                110,
                110
               ],
               "anchoredPos": [
                195,
                0
               ]
              }
             },
             {
              "type": "BoosterItem"
             }
            ],
            "children": [
             {
              "name": "selectBG",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  124,
                  124
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_selected",
                 "hitTarget": false
                }
               }
              ]
             },
             {
              "name": "BoosterIcon",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_tornado",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "LockImage",
              "active": false,
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  96,
                  96
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_lock",
                 "hitTarget": true
                }
               },
               {
                "type": "Button"
               }
              ]
             },
             {
              "name": "CountImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_count",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Count",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "PlusImage",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  1,
                  1
                 ],
                 "maxAnchor": [
                  1,
                  1
                 ],
                 "sizeDelta": [
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -8,
                  -8
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Texture/UI/booster_plus",
                 "hitTarget": false
                }
               }
              ],
              "children": [
               {
                "name": "Plus",
                "components": [
                 {
                  "type": "Rect",
                  "fields": {
                   "minAnchor": [
                    0,
                    0
                   ],
                   "maxAnchor": [
                    1,
                    1
                   ],
                   "sizeDelta": [
                    0,
                    0
                   ],
                   "anchoredPos": [
                    0,
                    0
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "",
                   "fontSize": 28,
                   "alignment": 4,
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ]
                  }
                 }
                ]
               }
              ]
             },
             {
              "name": "border",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             },
             {
              "name": "BaseBoard",
              "components": [
               {
                "type": "Rect",
                "fields": {
                 "minAnchor": [
                  0.5,
                  0.5
                 ],
                 "maxAnchor": [
                  0.5,
                  0.5
                 ],
                 "sizeDelta": [
                  110,
                  110
                 ],
                 "anchoredPos": [
                  0,
                  0
                 ]
                }
               }
              ]
             }
            ]
           }
          ]
         },
         {
          "name": "SettingButton",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0.5
             ],
             "maxAnchor": [
              0,
              0.5
             ],
             "sizeDelta": [
              96,
              96
             ],
             "anchoredPos": [
              80,
              0
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/button_setting",
             "hitTarget": true
            }
           },
           {
            "type": "Button"
           }
          ]
         }
        ]
       }
      ]
     },
     {
      "name": "BoosterTip",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0,
          0
         ],
         "maxAnchor": [
          1,
          1
         ],
         "sizeDelta": [
          0,
          0
         ],
         "anchoredPos": [
          0,
          0
         ]
        }
       },
       {
        "type": "BoosterTip"
       }
      ],
      "active": false,
      "children": [
       {
        "name": "Image",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/dimmer",
           "color": [
            0.02,
            0.03,
            0.07,
            1
           ],
           "materialColor": [
            1,
            1,
            1,
            0
           ],
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "infoBg",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0.5,
            1
           ],
           "maxAnchor": [
            0.5,
            1
           ],
           "sizeDelta": [
            700,
            230
           ],
           "anchoredPos": [
            0,
            0
           ],
           "pivot": [
            0.5,
            1
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/booster_tip",
           "hitTarget": false
          }
         }
        ],
        "children": [
         {
          "name": "boosterIcon",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              0.5
             ],
             "maxAnchor": [
              0,
              0.5
             ],
             "sizeDelta": [
              96,
              96
             ],
             "anchoredPos": [
              110,
              -6
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Match3Submodule/Export/Texture/public/goods_show_hammer",
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "title",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              1
             ],
             "maxAnchor": [
              1,
              1
             ],
             "sizeDelta": [
              -250,
              56
             ],
             "anchoredPos": [
              95,
              -62
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "",
             "fontSize": 42,
             "alignment": 3,
             "color": [
              1,
              0.93,
              0.6,
              1
             ]
            }
           }
          ]
         },
         {
          "name": "description",
          "components": [
           {
            "type": "Rect",
            "fields": {
             "minAnchor": [
              0,
              1
             ],
             "maxAnchor": [
              1,
              1
             ],
             "sizeDelta": [
              -250,
              90
             ],
             "anchoredPos": [
              95,
              -140
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "",
             "fontSize": 28,
             "alignment": 3,
             "color": [
              1,
              1,
              1,
              0.92
             ],
             "wrap": true
            }
           }
          ]
         }
        ]
       }
      ]
     }
    ]
   },
   {
    "name": "SkipTip",
    "components": [
     {
      "type": "Rect",
      "fields": {
       "minAnchor": [
        0,
        0
       ],
       "maxAnchor": [
        1,
        0
       ],
       "sizeDelta": [
        0,
        60
       ],
       "anchoredPos": [
        0,
        260
       ]
      }
     },
     {
      "type": "Label",
      "fields": {
       "text": "",
       "fontSize": 40,
       "alignment": 4,
       "color": [
        1,
        1,
        1,
        0.9
       ]
      }
     },
     {
      "type": "UITextLanguage",
      "fields": {
       "langKey": "tap_to_skip"
      }
     }
    ],
    "active": false
   }
  ]
 }
}
