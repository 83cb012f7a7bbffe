{
 "name": "UIPageViews",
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
    "type": "BaseUI",
    "fields": {
     "HasBgMask": false,
     "m_AnimationType": 0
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
     },
     {
      "type": "Image",
      "fields": {
       "color": [
        1,
        1,
        1,
        1
       ],
       "sprite": "Texture/UI/level_bg"
      }
     }
    ],
    "children": [
     {
      "name": "Caption",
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
          640,
          80
         ],
         "anchoredPos": [
          0,
          540
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "Pages",
         "fontSize": 48,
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
      "name": "Scroll View",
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
          760
         ],
         "anchoredPos": [
          0,
          80
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "color": [
          0,
          0,
          0,
          0.45
         ],
         "sprite": "Texture/UI/dimmer"
        }
       },
       {
        "type": "ClipRect"
       },
       {
        "type": "PageScrollView",
        "fields": {
         "content": {
          "node": "root/Scroll View/Content",
          "type": "Rect"
         },
         "horizontal": true,
         "vertical": false,
         "movement": 2,
         "inertia": false,
         "pageIndicator": {
          "node": "root/Dots",
          "type": "PageIndicator"
         }
        }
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
            1800,
            760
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
              600,
              760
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
            "type": "Image",
            "fields": {
             "color": [
              1,
              0.78,
              0.74,
              1
             ],
             "sprite": "Texture/UI/panel_tall"
            }
           },
           {
            "type": "TabPage",
            "fields": {
             "index": 0
            }
           }
          ],
          "children": [
           {
            "name": "Title",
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
                560,
                100
               ],
               "anchoredPos": [
                0,
                40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Page 1",
               "fontSize": 64,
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
            "name": "Hint",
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
                560,
                60
               ],
               "anchoredPos": [
                0,
                -60
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "swipe or tap a tab",
               "fontSize": 28,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                0.8
               ],
               "hitTarget": false
              }
             }
            ]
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
              600,
              760
             ],
             "anchoredPos": [
              600,
              0
             ],
             "pivot": [
              0,
              0.5
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "color": [
              0.78,
              1,
              0.82,
              1
             ],
             "sprite": "Texture/UI/panel_tall"
            }
           },
           {
            "type": "TabPage",
            "fields": {
             "index": 1
            }
           }
          ],
          "children": [
           {
            "name": "Title",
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
                560,
                100
               ],
               "anchoredPos": [
                0,
                40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Page 2",
               "fontSize": 64,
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
            "name": "Hint",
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
                560,
                60
               ],
               "anchoredPos": [
                0,
                -60
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "swipe or tap a tab",
               "fontSize": 28,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                0.8
               ],
               "hitTarget": false
              }
             }
            ]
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
              600,
              760
             ],
             "anchoredPos": [
              1200,
              0
             ],
             "pivot": [
              0,
              0.5
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "color": [
              0.78,
              0.86,
              1,
              1
             ],
             "sprite": "Texture/UI/panel_tall"
            }
           },
           {
            "type": "TabPage",
            "fields": {
             "index": 2
            }
           }
          ],
          "children": [
           {
            "name": "Title",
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
                560,
                100
               ],
               "anchoredPos": [
                0,
                40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "Page 3",
               "fontSize": 64,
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
            "name": "Hint",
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
                560,
                60
               ],
               "anchoredPos": [
                0,
                -60
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "swipe or tap a tab",
               "fontSize": 28,
               "alignment": 4,
               "color": [
                1,
                1,
                1,
                0.8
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
      "name": "Dots",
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
          30
         ],
         "anchoredPos": [
          0,
          -335
         ]
        }
       },
       {
        "type": "PageIndicator",
        "fields": {
         "defaultState": "Texture/UI/page_dot",
         "selectedState": "Texture/UI/page_dot_on",
         "space": 14
        }
       }
      ]
     },
     {
      "name": "Tabs",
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
          120
         ],
         "anchoredPos": [
          0,
          -470
         ]
        }
       },
       {
        "type": "PageTabs",
        "fields": {
         "pageView": {
          "node": "root/Scroll View",
          "type": "PageScrollView"
         }
        }
       }
      ],
      "children": [
       {
        "name": "tab0",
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
            190,
            100
           ],
           "anchoredPos": [
            100,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "color": [
            1,
            1,
            1,
            1
           ],
           "sprite": "Texture/UI/counter_slot"
          }
         },
         {
          "type": "Button"
         }
        ],
        "children": [
         {
          "name": "Label",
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
              180,
              60
             ],
             "anchoredPos": [
              0,
              8
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "One",
             "fontSize": 34,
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
          "name": "Highlight",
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
              150,
              10
             ],
             "anchoredPos": [
              0,
              -36
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "color": [
              1,
              0.85,
              0.3,
              1
             ],
             "hitTarget": false,
             "sprite": "Texture/UI/bar_fill"
            }
           }
          ]
         }
        ]
       },
       {
        "name": "tab1",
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
            190,
            100
           ],
           "anchoredPos": [
            300,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "color": [
            1,
            1,
            1,
            1
           ],
           "sprite": "Texture/UI/counter_slot"
          }
         },
         {
          "type": "Button"
         }
        ],
        "children": [
         {
          "name": "Label",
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
              180,
              60
             ],
             "anchoredPos": [
              0,
              8
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Two",
             "fontSize": 34,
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
          "name": "Highlight",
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
              150,
              10
             ],
             "anchoredPos": [
              0,
              -36
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "color": [
              1,
              0.85,
              0.3,
              1
             ],
             "hitTarget": false,
             "sprite": "Texture/UI/bar_fill"
            }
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
            0,
            0.5
           ],
           "maxAnchor": [
            0,
            0.5
           ],
           "sizeDelta": [
            190,
            100
           ],
           "anchoredPos": [
            500,
            0
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "color": [
            1,
            1,
            1,
            1
           ],
           "sprite": "Texture/UI/counter_slot"
          }
         },
         {
          "type": "Button"
         }
        ],
        "children": [
         {
          "name": "Label",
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
              180,
              60
             ],
             "anchoredPos": [
              0,
              8
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Three",
             "fontSize": 34,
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
          "name": "Highlight",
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
              150,
              10
             ],
             "anchoredPos": [
              0,
              -36
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "color": [
              1,
              0.85,
              0.3,
              1
             ],
             "hitTarget": false,
             "sprite": "Texture/UI/bar_fill"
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
}
