{
 "name": "GameTasPanel",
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
    "type": "GameTasPanel"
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
        0.5,
        0.5
       ],
       "maxAnchor": [
        0.5,
        0.5
       ],
       "sizeDelta": [
        600,
        560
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
          560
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
      ]
     },
     {
      "name": "MoreLiveText",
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
          90
         ],
         "anchoredPos": [
          0,
          222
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
     },
     {
      "name": "CloseButton",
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
          240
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
     },
     {
      "name": "Picture",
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
          230
         ],
         "anchoredPos": [
          0,
          30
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
        "name": "Sign",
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
            20
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/levels_soon",
           "hitTarget": false
          }
         }
        ]
       }
      ]
     },
     {
      "name": "SoonText",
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
          60
         ],
         "anchoredPos": [
          0,
          -50
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 38,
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
          280,
          100
         ],
         "anchoredPos": [
          0,
          -190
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
            240,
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
           "text": "",
           "fontSize": 38,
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
   }
  ]
 }
}
