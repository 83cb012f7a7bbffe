{
 "name": "CheastOpenTipPanel",
 "root": {
  "name": "CheastOpenTipPanel",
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
    "type": "CheastOpenTipPanel",
    "fields": {
     "HasBgMask": true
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
          560,
          500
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
         "sprite": "Texture/UI/panel",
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
            460,
            70
           ],
           "anchoredPos": [
            0,
            200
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
            0.93,
            0.6,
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
          480,
          270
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
         "sprite": "Texture/UI/inset",
         "hitTarget": false
        }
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
            150,
            150
           ],
           "anchoredPos": [
            0,
            50
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/chest_level",
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "TipImage1",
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
            150
           ],
           "anchoredPos": [
            0,
            50
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/chest_star",
           "hitTarget": false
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
            440,
            80
           ],
           "anchoredPos": [
            0,
            -80
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 28,
           "alignment": 4,
           "wrap": true,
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
          260,
          96
         ],
         "anchoredPos": [
          0,
          -190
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
            260,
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
              220,
              70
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
