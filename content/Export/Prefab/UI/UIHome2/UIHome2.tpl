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
          120,
          120
         ],
         "anchoredPos": [
          90,
          -220
         ]
        }
       },
       {
        "type": "CheastLevelController"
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
        "type": "PersonalRaceStarRankController"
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
        "type": "DailyWheelController"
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
        {"type": "ClipAnimator", "fields": {"states": ["Idle", "Shake"], "lengths": [0, 0.6], "loops": [0, 1], "defaultState": "Shake"}}]}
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
          220,
          80
         ],
         "anchoredPos": [
          -240,
          -60
         ]
        }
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
            220,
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
         },
         {
          "type": "Button"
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
              64,
              64
             ],
             "anchoredPos": [
              -60,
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
              50
             ],
             "anchoredPos": [
              30,
              0
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "0/20",
             "fontSize": 28,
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
          120,
          120
         ],
         "anchoredPos": [
          -90,
          -640
         ]
        }
       },
       {
        "type": "DailyTargetController"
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
