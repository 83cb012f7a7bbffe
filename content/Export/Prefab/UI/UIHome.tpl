{
 "name": "UIHome",
 "root": {
  "name": "UIHome",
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
    "type": "UIHome",
    "fields": {
     "HasBgMask": false,
     "m_AnimationType": 0,
     "m_TopBarType": 33
    }
   },
   {
    "type": "CanvasGroup",
    "fields": {}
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
       "sprite": "Texture/UI/home_bg",
       "hitTarget": false
      }
     }
    ]
   },
   {
    "name": "Scroll View",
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
      "type": "CustomScrollRect",
      "fields": {
       "content": {
        "node": "Scroll View/Viewport/Content",
        "type": "Rect"
       },
       "viewport": {
        "node": "Scroll View/Viewport",
        "type": "Rect"
       },
       "horizontal": true,
       "vertical": false,
       "movement": 1,
       "inertia": false
      }
     },
     {
      "type": "PositionSetter",
      "fields": {}
     }
    ],
    "children": [
     {
      "name": "Viewport",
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
        "type": "ClipRect",
        "fields": {}
       }
      ],
      "children": [
       {
        "name": "Content",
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
            2160,
            1280
           ],
           "anchoredPos": [
            0,
            0
           ],
           "pivot": [
            0,
            0.5
           ]
          }
         }
        ],
        "children": [
         {
          "name": "page0",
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
              720,
              1280
             ],
             "anchoredPos": [
              0,
              0
             ],
             "pivot": [
              0,
              0.5
             ]
            }
           },
           {
            "type": "HomeTabPage",
            "fields": {
             "index": 0
            }
           }
          ]
         },
         {
          "name": "page1",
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
              720,
              1280
             ],
             "anchoredPos": [
              720,
              0
             ],
             "pivot": [
              0,
              0.5
             ]
            }
           },
           {
            "type": "HomeTabPage",
            "fields": {
             "index": 1
            }
           }
          ]
         },
         {
          "name": "page2",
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
              720,
              1280
             ],
             "anchoredPos": [
              1440,
              0
             ],
             "pivot": [
              0,
              0.5
             ]
            }
           },
           {
            "type": "HomeTabPage",
            "fields": {
             "index": 2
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
    "name": "bottom",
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
        75
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/bottom_bar",
       "hitTarget": true
      }
     },
     {
      "type": "HomeTab",
      "fields": {}
     }
    ],
    "children": [
     {
      "name": "tabs",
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
          720,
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
        "name": "tab1",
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
            150
           ],
           "anchoredPos": [
            -240,
            0
           ]
          }
         }
        ],
        "children": [
         {
          "name": "btn",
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
              25
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/tab_shop",
             "hitTarget": true
            }
           },
           {
            "type": "Button",
            "fields": {}
           },
           {
            "type": "PositionSetter",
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
                200,
                44
               ],
               "anchoredPos": [
                0,
                -72
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Shop",
               "fontSize": 30,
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
        "name": "tab2",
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
          "name": "btn",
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
              25
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/tab_home",
             "hitTarget": true
            }
           },
           {
            "type": "Button",
            "fields": {}
           },
           {
            "type": "PositionSetter",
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
                200,
                44
               ],
               "anchoredPos": [
                0,
                -72
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Home",
               "fontSize": 30,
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
        "name": "tab3",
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
            150
           ],
           "anchoredPos": [
            240,
            0
           ]
          }
         }
        ],
        "children": [
         {
          "name": "btn",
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
              25
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/tab_items",
             "hitTarget": true
            }
           },
           {
            "type": "Button",
            "fields": {}
           },
           {
            "type": "PositionSetter",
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
                200,
                44
               ],
               "anchoredPos": [
                0,
                -72
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Items",
               "fontSize": 30,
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
     }
    ]
   }
  ]
 }
}
