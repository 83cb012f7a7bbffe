{
  "name": "PackProductItem",
  "root": {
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
            0,
            0
          ]
        }
      },
      {
        "type": "PackProductItem",
        "fields": {}
      }
    ],
    "children": [
      {
        "name": "icon",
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
                0,
                10
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
              "hitTarget": false
            }
          }
        ],
        "children": [
          {
            "name": "numText",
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
                    30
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
                  "text": "",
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
    ]
  }
}
