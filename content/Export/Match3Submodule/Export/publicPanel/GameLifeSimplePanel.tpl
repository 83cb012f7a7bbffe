{
  "name": "GameLifeSimplePanel",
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
          ]
        }
      },
      {
        "type": "BaseUI",
        "fields": {
          "CloseButton": {
            "node": "root/Btnclose",
            "type": "Button"
          },
          "m_TopBarType": 3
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
              ]
            }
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
                    0.5,
                    0.5
                  ],
                  "maxAnchor": [
                    0.5,
                    0.5
                  ],
                  "sizeDelta": [
                    600,
                    800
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
                  "hitTarget": true,
                  "sprite": "Texture/UI/panel_tall"
                }
              }
            ]
          },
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
                    500,
                    80
                  ],
                  "anchoredPos": [
                    0,
                    330
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "Lives",
                  "fontSize": 40,
                  "alignment": 4
                }
              }
            ]
          },
          {
            "name": "Btnclose",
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
                    250,
                    350
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_close"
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
