{
 "name": "UIHome2",
 "root": {
  "name": "UIHome2",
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
    "type": "UIHome2",
    "fields": {
     "HasBgMask": false,
     "m_AnimationType": 0
    }
   }
  ],
  "children": [
   {
    "name": "TopLeft",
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
      "name": "CheastLevel",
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
          140,
          150
         ],
         "anchoredPos": [
          90,
          -240
         ]
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "CheastLevelController"
       }
      ],
      "children": [
       {
        "name": "CloseBtn",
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
            140,
            150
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
          "name": "Icon",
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
              104,
              104
             ],
             "anchoredPos": [
              0,
              6
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/chest_level",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "TitleText",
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
              160,
              28
             ],
             "anchoredPos": [
              0,
              64
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Level Chest",
             "fontSize": 20,
             "alignment": 4,
             "color": [
              1,
              0.93,
              0.6,
              1
             ],
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "Plate",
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
              140,
              48
             ],
             "anchoredPos": [
              0,
              -54
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/counter_slot",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "ReachText",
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
              130,
              20
             ],
             "anchoredPos": [
              0,
              -44
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Reach",
             "fontSize": 16,
             "alignment": 4,
             "color": [
              1,
              1,
              1,
              1
             ],
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "TipText",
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
              130,
              24
             ],
             "anchoredPos": [
              0,
              -64
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Level 3",
             "fontSize": 22,
             "alignment": 4,
             "color": [
              1,
              1,
              1,
              1
             ],
             "hitTarget": false
            }
           }
          ]
         }
        ]
       },
       {
        "name": "OpenBtn",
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
            140,
            150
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
          "name": "Icon",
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
              112,
              112
             ],
             "anchoredPos": [
              0,
              6
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/chest_level_open",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "Button",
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
              46
             ],
             "anchoredPos": [
              0,
              -54
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/button_green",
             "hitTarget": true
            }
           }
          ],
          "children": [
           {
            "name": "OpenText",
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
                36
               ],
               "anchoredPos": [
                0,
                2
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Open",
               "fontSize": 24,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                1
               ],
               "hitTarget": false
              }
             }
            ]
           }
          ]
         }
        ],
        "active": false
       }
      ]
     },
     {
      "name": "PersonalRaceStarRank",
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
          120,
          120
         ],
         "anchoredPos": [
          90,
          -360
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/dimmer",
         "hitTarget": true,
         "color": [
          1,
          1,
          1,
          0
         ]
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "PersonalRaceStarRankController"
       }
      ],
      "children": [
       {
        "name": "Icon",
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
            8
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/race_trophy",
           "hitTarget": false
          }
         },
         {
          "type": "ClipAnimator",
          "fields": {
           "states": [
            "Empty",
            "BreathAnim"
           ],
           "lengths": [
            0,
            1.2
           ],
           "loops": [
            0,
            1
           ],
           "defaultState": "Empty",
           "clipTracks": [
            "BreathAnim||scale|0:1 0.6:1.1 1.2:1"
           ]
          }
         }
        ]
       },
       {
        "name": "Rank",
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
            40
           ],
           "anchoredPos": [
            38,
            40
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
       },
       {
        "name": "silkBG",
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
            150,
            40
           ],
           "anchoredPos": [
            0,
            -52
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/race_silk",
           "hitTarget": false
          }
         }
        ],
        "children": [
         {
          "name": "TipText",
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
             "fontSize": 24,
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
       }
      ]
     },
     {
      "name": "DailyWheel",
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
          120,
          120
         ],
         "anchoredPos": [
          90,
          -500
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/wheel_icon",
         "hitTarget": true
        }
       },
       {
        "type": "Button",
        "fields": {}
       },
       {
        "type": "DailyWheelController"
       }
      ],
      "children": [
       {
        "name": "TipImage",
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
        "name": "TitleText",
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
            160,
            36
           ],
           "anchoredPos": [
            0,
            -58
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 24,
           "alignment": 4,
           "color": [
            1,
            1,
            1,
            1
           ],
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "ReachText",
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
            160,
            30
           ],
           "anchoredPos": [
            0,
            -88
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 20,
           "alignment": 4,
           "color": [
            1,
            0.9,
            0.5,
            1
           ],
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "TipText",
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
            30
           ],
           "anchoredPos": [
            44,
            48
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 22,
           "alignment": 4,
           "color": [
            1,
            0.9,
            0.5,
            1
           ],
           "hitTarget": false
          }
         }
        ]
       }
      ]
     },
     {
      "name": "LoginReward",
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
          120,
          120
         ],
         "anchoredPos": [
          90,
          -640
         ]
        }
       },
       {
        "type": "LoginRewardController"
       },
       {"type": "Image", "fields": {"sprite": "Texture/UI/widget_calendar", "hitTarget": true}},
       {"type": "Button"}
      ],
      "children": [
       {"name": "TipImage", "components": [
        {"type": "Rect", "fields": {"minAnchor": [1, 1], "maxAnchor": [1, 1], "sizeDelta": [40, 40], "anchoredPos": [-14, -14]}},
        {"type": "Image", "fields": {"sprite": "Texture/UI/widget_badge"}},
        {"type": "ClipAnimator", "fields": {"states": ["Idle", "Shake"], "lengths": [0, 0.6], "loops": [0, 1], "defaultState": "Shake",
          "clipTracks": ["Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0", "Shake||scale|0:1 0.2:1.08 0.4:1"]}}]}
      ]
     }
    ]
   },
   {
    "name": "TopRight",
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
      "name": "CheastStar",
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
          240,
          84
         ],
         "anchoredPos": [
          -250,
          -60
         ]
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "CheastStarController"
       }
      ],
      "children": [
       {
        "name": "CloseBtn",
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
            240,
            84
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
          "name": "Slot",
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
              240,
              80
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
             "sprite": "Texture/UI/counter_slot",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "Icon",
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
              84,
              84
             ],
             "anchoredPos": [
              -86,
              2
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/chest_star",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "starChest",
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
              150,
              24
             ],
             "anchoredPos": [
              32,
              22
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Star Chest",
             "fontSize": 18,
             "alignment": 4,
             "color": [
              1,
              0.93,
              0.6,
              1
             ],
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "progressSlot",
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
              146,
              30
             ],
             "anchoredPos": [
              32,
              -12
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
          "name": "progressBar",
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
              146,
              30
             ],
             "anchoredPos": [
              32,
              -12
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/bar_fill",
             "hitTarget": false,
             "fill": 1,
             "fillAmount": 0.0
            }
           }
          ]
         },
         {
          "name": "TipText",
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
              146,
              30
             ],
             "anchoredPos": [
              32,
              -12
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "0/20",
             "fontSize": 22,
             "alignment": 4,
             "color": [
              1,
              1,
              1,
              1
             ],
             "hitTarget": false
            }
           }
          ]
         }
        ]
       },
       {
        "name": "OpenBtn",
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
            240,
            84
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
          "name": "Slot",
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
              240,
              80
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
             "sprite": "Texture/UI/counter_slot",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "Icon",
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
              -86,
              4
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/chest_star_open",
             "hitTarget": true
            }
           }
          ]
         },
         {
          "name": "Button",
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
              136,
              54
             ],
             "anchoredPos": [
              34,
              0
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/button_green",
             "hitTarget": true
            }
           }
          ],
          "children": [
           {
            "name": "OpenText",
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
                40
               ],
               "anchoredPos": [
                0,
                2
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Open",
               "fontSize": 26,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                1
               ],
               "hitTarget": false
              }
             }
            ]
           }
          ]
         }
        ],
        "active": false
       }
      ]
     },
     {
      "name": "ContinueWin",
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
          120,
          120
         ],
         "anchoredPos": [
          -90,
          -220
         ]
        }
       },
       {
        "type": "ContinueController"
       },
       {"type": "Image", "fields": {"sprite": "Match3Submodule/Export/Texture/public/active_crown3", "hitTarget": true}},
       {"type": "Button"}
      ]
     },
     {
      "name": "FirstSalePromotion",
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
          120,
          120
         ],
         "anchoredPos": [
          -90,
          -360
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/home_first_sale",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "FirstSalePromotionController"
       }
      ]
     },
     {
      "name": "PurchaseReward",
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
          120,
          120
         ],
         "anchoredPos": [
          -90,
          -500
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/home_purchase_reward",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "PurchaseRewardController"
       }
      ]
     },
     {
      "name": "DailyTarget",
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
          130,
          150
         ],
         "anchoredPos": [
          -90,
          -640
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/daily_target_slot",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       },
       {
        "type": "DailyTargetController"
       }
      ],
      "children": [
       {
        "name": "tutorialBorder",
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
            130,
            150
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
        "name": "Icon",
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
            16
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/dailyTargetIcon/rocket",
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "silkBG",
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
            140,
            36
           ],
           "anchoredPos": [
            0,
            -56
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/daily_bar_slot",
           "hitTarget": false
          }
         }
        ],
        "children": [
         {
          "name": "progress",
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
              140,
              36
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
             "sprite": "Texture/UI/daily_bar_fill",
             "hitTarget": false,
             "fill": 1,
             "fillAmount": 0
            }
           }
          ]
         },
         {
          "name": "TipText",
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
              140,
              36
             ],
             "anchoredPos": [
              0,
              1
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "",
             "fontSize": 22,
             "alignment": 4,
             "color": [
              1,
              1,
              1,
              1
             ],
             "hitTarget": false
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
    "name": "StartButton",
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
        380,
        112
       ],
       "anchoredPos": [
        0,
        -300
       ]
      }
     }
    ],
    "children": [
     {
      "name": "GreenImage",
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
          380,
          112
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
         "sprite": "Texture/UI/button_green_wide",
         "hitTarget": true
        }
       },
       {
        "type": "Button",
        "fields": {}
       }
      ],
      "children": [
       {
        "name": "Text",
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
            300,
            80
           ],
           "anchoredPos": [
            0,
            6
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "Level 1",
           "fontSize": 44,
           "alignment": 4,
           "color": [
            1,
            1,
            1,
            1
           ],
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "Crown_Image",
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
            84,
            84
           ],
           "anchoredPos": [
            -170,
            46
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Match3Submodule/Export/Texture/public/active_crown1",
           "hitTarget": false
          }
         }
        ],
        "active": false
       }
      ]
     }
    ]
   }
  ]
 }
}
