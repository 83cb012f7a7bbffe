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
          600,
          100
         ],
         "anchoredPos": [
          0,
          420
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "Home",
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
       },
       {
        "type": "UITextLanguage",
        "fields": {
         "langKey": "home",
         "text": {
          "node": "root/Title",
          "type": "Label"
         }
        }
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
            360,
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
           "text": "Play",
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
         },
         {
          "type": "UITextLanguage",
          "fields": {
           "langKey": "play",
           "text": {
            "node": "root/StartButton/Text",
            "type": "Label"
           }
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
