{
 "name": "ContinueWinPanel",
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
    "type": "ContinueWinPanel",
    "fields": {
     "m_AnimationType": 1
    }
   }
  ],
  "children": [
   {
    "name": "root",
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
          600,
          940
         ],
         "anchoredPos": [
          0,
          20
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/panel_tall",
         "hitTarget": true
        }
       }
      ],
      "children": [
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
            500,
            90
           ],
           "anchoredPos": [
            0,
            408
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 46,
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
      "name": "BgImage",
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
          680
         ],
         "anchoredPos": [
          0,
          10
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/inventory_bg"
        }
       }
      ],
      "children": [
       {
        "name": "progressbg",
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
            56,
            410
           ],
           "anchoredPos": [
            0,
            83
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/crown_bar_slot"
          }
         }
        ]
       },
       {
        "name": "progressbar",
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
            40,
            400
           ],
           "anchoredPos": [
            0,
            83
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/crown_bar_fill",
           "fill": 2,
           "fillOrigin": 0,
           "fillAmount": 0
          }
         }
        ]
       },
       {
        "name": "crown1",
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
            -110,
            3
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Match3Submodule/Export/Texture/public/active_crown1"
          }
         }
        ]
       },
       {
        "name": "crown2",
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
            -110,
            139
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Match3Submodule/Export/Texture/public/active_crown2"
          }
         }
        ]
       },
       {
        "name": "crown3",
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
            -110,
            284
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Match3Submodule/Export/Texture/public/active_crown3"
          }
         }
        ]
       },
       {
        "name": "star1",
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
            76,
            76
           ],
           "anchoredPos": [
            0,
            3
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/crown_marker"
          }
         }
        ],
        "active": false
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
            480,
            150
           ],
           "anchoredPos": [
            0,
            -225
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 30,
           "alignment": 4,
           "wrap": true,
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
      "name": "ContinueButton",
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
          100
         ],
         "anchoredPos": [
          0,
          -400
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
            300,
            100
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
           "sprite": "Texture/UI/button_green",
           "hitTarget": true
          }
         },
         {
          "type": "Button"
         }
        ],
        "children": [
         {
          "name": "ContinueText",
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
              280,
              80
             ],
             "anchoredPos": [
              0,
              4
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "",
             "fontSize": 38,
             "alignment": 4
            }
           }
          ]
         }
        ]
       }
      ]
     },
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
          80,
          80
         ],
         "anchoredPos": [
          262,
          460
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/button_close",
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
 }
}
